/*
 * Answers a screen reader's questions about a text browser from its document and its text cursor,
 * keeping no copy of either. Offsets are document positions from 0 to characterCount(), and those
 * coming from outside are clamped to that range before a cursor takes them. Line reading rests on
 * lineAt(): the calls for the line before and after find the current line first, then step over
 * its edge. Changes to caret or selection are made on a copy of the browser's cursor and take
 * effect when it is set back.
 */
#include "PageAccessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

// The role gives a text with a caret; state() then marks it read-only.
PageAccessible::PageAccessible(QTextBrowser* page) : QAccessibleWidget(page, QAccessible::EditableText)
{
}

QAccessibleInterface* PageAccessible::forPage(const QString& className, QObject* object)
{
    // The cast relies on HelpBrowser being a QTextBrowser. For other classes the null result
    // leaves the choice to Qt's other factories.
    if (className == QLatin1String("HelpBrowser") && object && object->isWidgetType())
        return new PageAccessible(static_cast<QTextBrowser*>(object));
    return nullptr;
}

QTextBrowser* PageAccessible::page() const
{
    return static_cast<QTextBrowser*>(widget());
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the pointer turns into void*: the text interface is the second
    // base, so its address differs from that of the object's first base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PageAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return page()->documentTitle().isEmpty() ? QAccessibleWidget::text(kind) : page()->documentTitle();
    if (kind == QAccessible::Value)
        return {};
    return QAccessibleWidget::text(kind);
}

QAccessible::State PageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void PageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = page()->textCursor();
    *startOffset = *endOffset = 0;
    // Without a selection, or for an index other than 0, both offsets stay 0.
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int PageAccessible::selectionCount() const
{
    return page()->textCursor().hasSelection() ? 1 : 0;
}

void PageAccessible::addSelection(int startOffset, int endOffset)
{
    // A text cursor holds one selection, so adding one replaces the last.
    setSelection(0, startOffset, endOffset);
}

void PageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = page()->textCursor();
    cursor.clearSelection();
    page()->setTextCursor(cursor);
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = page()->textCursor();
    // The first call drops the anchor, the second drags the caret away from it. Offsets 10 and 4
    // select 4 to 10 with the caret at 4.
    cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    page()->setTextCursor(cursor);
}

int PageAccessible::cursorPosition() const
{
    return page()->textCursor().position();
}

void PageAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = page()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    page()->setTextCursor(cursor);
}

QString PageAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = page()->document()->toPlainText();
    const int start = std::clamp(startOffset, 0, int(whole.size()));
    // A negative end means the end of the text, and an end before the start gives an empty string.
    // In "abc\ndef", 4 and -1 give "def".
    const int end = std::clamp(endOffset < 0 ? int(whole.size()) : endOffset, start, int(whole.size()));
    return whole.mid(start, end - start);
}

QString PageAccessible::lineAt(int offset, int* startOffset, int* endOffset) const
{
    // In "abc\ndef" offset 5 falls in the block at 4, whose length of 4 counts an end of line the
    // text lacks; the end is therefore cut from 8 to 7. Offset 1 gives 0 to 4, "abc\n".
    const QTextBlock block = page()->document()->findBlock(std::clamp(offset, 0, characterCount()));
    if (!block.isValid()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = block.position();
    // A line runs to the start of the next, its end of line included, as readers ask for it.
    *endOffset = std::min(block.position() + block.length(), characterCount());
    return text(*startOffset, *endOffset);
}

QString PageAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const
{
    if (boundaryType == QAccessible::LineBoundary)
        return lineAt(offset, startOffset, endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString PageAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // One before the start is the end of line of the line above. In "abc\ndef", offset 5 starts
    // its line at 4, and position 3 leads to "abc\n".
    return lineAt(start - 1, startOffset, endOffset);
}

QString PageAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    // The last line ends at characterCount(), so nothing follows and both offsets are -1.
    if (end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // A line's end is already the next line's start, so no step is added.
    return lineAt(end, startOffset, endOffset);
}

int PageAccessible::characterCount() const
{
    // The document counts the end of its last line, which its text leaves out.
    return page()->document()->characterCount() - 1;
}

QRect PageAccessible::characterRect(int offset) const
{
    // A cursor of its own measures the place without moving the reader's caret.
    QTextCursor cursor(page()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect local = page()->cursorRect(cursor);
    // cursorRect() answers in viewport coordinates, so the viewport does the mapping; the
    // browser's own origin lies outside its frame.
    return QRect(page()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int PageAccessible::offsetAtPoint(const QPoint& point) const
{
    return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
}

void PageAccessible::scrollToSubstring(int startIndex, int)
{
    QTextCursor cursor(page()->document());
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    // ensureCursorVisible() follows the browser's own cursor, so the caret has to move there
    // first; any selection is lost with it.
    page()->setTextCursor(cursor);
    page()->ensureCursorVisible();
}

QString PageAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One run without attributes over the whole page: a reader takes a line's text by its runs.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
