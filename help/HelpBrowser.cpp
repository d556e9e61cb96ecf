#include "HelpBrowser.h"

#include "HelpWords.h"
#include "PageAccessible.h"

#include "HelpBounds.h"

#include <QBuffer>
#include <QImageReader>

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QImage>
#include <QPainter>

namespace {
bool isWebAddress(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}
} // namespace

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine)
{
    // Every link goes through followLink, which decides what may be shown.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
    readerListening_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    // Readers read a page by its lines of text, not by the lines the window wraps it into.
    static const bool pagesRead = (QAccessible::installFactory(&PageAccessible::forPage), true);
    Q_UNUSED(pagesRead);
}

HelpBrowser::~HelpBrowser()
{
    QAccessible::removeActivationObserver(this);
}

void HelpBrowser::accessibilityActiveChanged(bool active)
{
    readerListening_ = active;
}

QUrl HelpBrowser::openInBrowserLink()
{
    return QUrl(QStringLiteral("tumblet-help:open-in-browser"));
}

bool HelpBrowser::isInCollection(const QUrl& url) const
{
    return url.scheme() == QLatin1String("qthelp") && !url.host().isEmpty()
        && engine_.registeredDocumentations().contains(url.host(), Qt::CaseInsensitive);
}

QImage HelpBrowser::missingPicture()
{
    // A grey frame where a picture could not be had.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(QColor(224, 224, 224));
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, 15, 15);
    return picture;
}

QImage HelpBrowser::decodedWithinBounds(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    // A picture whose size cannot be told before decoding is taken as it is: the stored file's
    // own bound keeps it small.
    const QSize size = reader.size();
    if (size.isValid() && !HelpBounds::pictureFits(size))
        return {};
    const QImage picture = reader.read();
    return HelpBounds::pictureFits(picture.size()) ? picture : QImage();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url)
{
    // A picture is always answered with one: given nothing, the page's picture handler would
    // load the address as a file name from the disk itself.
    if (type == QTextDocument::ImageResource) {
        QImage picture;
        if (isInCollection(url))
            picture = decodedWithinBounds(engine_.fileData(url));
        // All the pictures of one page together keep within their own bound.
        pagePixels_ += HelpBounds::pixels(picture.size());
        if (pagePixels_ > HelpBounds::PagePicturePixels)
            picture = QImage();
        return picture.isNull() ? missingPicture() : picture;
    }
    // Anything else outside the collection reads as nothing. The empty value is not null, so
    // the document does not go on to look for the address as a local file itself.
    return isInCollection(url) ? QVariant(engine_.fileData(url)) : QVariant(QByteArray());
}

void HelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type)
{
    if (!isInCollection(url)) {
        refuse(url);
        return;
    }
    QUrl page = url;
    page.setFragment(QString());
    if (engine_.fileData(page).isEmpty()) {
        showMissing(url);
        return;
    }
    refused_.clear();
    pagePixels_ = 0;
    QTextBrowser::doSetSource(url, type);
}

void HelpBrowser::showMissing(const QUrl& url)
{
    refused_.clear();
    QString page = HelpWords::missingPage(url.toDisplayString());
    if (isInCollection(source()))
        page += HelpWords::backTo(source().toString());
    QTextBrowser::setHtml(page);
}

void HelpBrowser::followLink(const QUrl& link)
{
    if (link == openInBrowserLink()) {
        // Only from the refusal page, and only for the web address it named.
        if (isWebAddress(refused_))
            QDesktopServices::openUrl(refused_);
        return;
    }
    setSource(source().resolved(link));
}

void HelpBrowser::refuse(const QUrl& url)
{
    refused_ = url;
    const QString address = url.toDisplayString();
    QString page = isWebAddress(url) ? HelpWords::webLinkPage(address, openInBrowserLink().toString())
                                     : HelpWords::refusedLinkPage(address);
    // The page the link was on stays the current one of the history.
    if (isInCollection(source()))
        page += HelpWords::backTo(source().toString());
    QTextBrowser::setHtml(page);
}

void HelpBrowser::focusInEvent(QFocusEvent* event)
{
    if (readerListening_ && !(textInteractionFlags() & Qt::TextSelectableByKeyboard))
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    QTextBrowser::focusInEvent(event);
}

bool HelpBrowser::focusNextPrevChild(bool next)
{
    const QTextCursor before = textCursor();
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    if (!hasFocus())
        return true;
    // Staying in the page means a link is now selected. Back from the first link Qt selects it
    // again: the page is left then, as it is forward from the last one.
    const QTextCursor cursor = textCursor();
    if (before.hasSelection() && cursor.selectionStart() == before.selectionStart()
        && cursor.selectionEnd() == before.selectionEnd())
        return QTextEdit::focusNextPrevChild(next);
    if (cursor.hasSelection() && selectsLink(cursor))
        emit linkFocused(cursor.selectedText().simplified());
    return true;
}

bool HelpBrowser::selectsLink(const QTextCursor& selection)
{
    // A cursor's format is that of the character before it: the selection's first character is
    // the one after its start, whichever way the selection was made.
    QTextCursor first(selection);
    first.setPosition(selection.selectionStart() + 1);
    return first.charFormat().isAnchor();
}
