#pragma once
#include <QTextBrowser>

class QHelpEngineCore;

// Shows pages of a help collection: qthelp:// addresses are read from the engine.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& url) override;

private:
    QHelpEngineCore& engine_;
};
