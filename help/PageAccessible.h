#pragma once
#include <QAccessibleWidget>

class QTextBrowser;

// A help page as a screen reader reads it. Qt's own text interface counts the lines a page
// wraps into on the screen, so a reader going line by line breaks words where the window
// happens to end a line; here a line is a line of the text (a paragraph, a list item, a
// heading). The page is named by its title and holds no value of its own, so entering it is
// heard as the title and the line the caret is on, not the whole page.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(QTextBrowser* page);
    // For QAccessible::installFactory: this interface for the help's page views.
    static QAccessibleInterface* forPage(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextBrowser* page() const;
    // The line of text (the document's block) at `offset`, with its end of line.
    QString lineAt(int offset, int* startOffset, int* endOffset) const;
};
