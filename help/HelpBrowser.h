#pragma once
#include <QAccessible>
#include <QImage>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngineCore;

// Shows pages of a help collection, and only those: pages, stylesheets and pictures are read
// from the collection (qthelp:// addresses of its own namespaces). Any other address, be it a
// link, a stylesheet or a picture, is never read; a link to one shows a short page that says
// so, and for a web page offers to hand it to the desktop's browser.
class HelpBrowser : public QTextBrowser, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent);
    ~HelpBrowser() override;

    QVariant loadResource(int type, const QUrl& url) override;
    bool isInCollection(const QUrl& url) const;
    // The outside address the page pane shows a refusal for; empty while it shows a page.
    QUrl refusedUrl() const { return refused_; }
    // The link on a refusal page that opens a web address in the desktop's browser.
    static QUrl openInBrowserLink();
    // What a page shows for a picture that is outside the collection, cannot be read or is
    // larger than HelpBounds allow.
    static QImage missingPicture();

signals:
    // Tab or Shift+Tab reached a link; its text.
    void linkFocused(const QString& text);

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    bool focusNextPrevChild(bool next) override;
    // With a screen reader listening, the page takes a caret as the focus comes to it, so the
    // reader's keys go through it line by line; without one it looks and scrolls as ever.
    void focusInEvent(QFocusEvent* event) override;
    void accessibilityActiveChanged(bool active) override;

private:
    // The decoded pixels of the pictures the current page has shown so far.
    qint64 pagePixels_ = 0;
    // The picture in `data`, or a null one where it is larger than HelpBounds allow, told
    // before it is decoded where its format says its size.
    static QImage decodedWithinBounds(const QByteArray& data);
    void followLink(const QUrl& link);
    // Whether the selection starts on a link: as Tab selects it, or Shift+Tab.
    static bool selectsLink(const QTextCursor& selection);
    void refuse(const QUrl& url);
    // A page of the collection's own namespace that the collection does not hold.
    void showMissing(const QUrl& url);

    QHelpEngineCore& engine_;
    QUrl refused_;
    bool readerListening_ = false;
};
