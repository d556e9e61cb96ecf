#include "HelpBrowser.h"

#include <QHelpEngineCore>

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url)
{
    if (url.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(url);
    return QTextBrowser::loadResource(type, url);
}
