#pragma once
#include <QAccessible>

class QAbstractItemView;

// Qt tells readers an item view's new current entry as the focus even where the view does not
// have the focus. While one lives, a current entry set on `view` without its having the focus
// (the contents tree marking the page shown) reaches no reader as a move of the focus: the
// player stays where the keys are.
class QuietCurrentEntry {
public:
    explicit QuietCurrentEntry(QAbstractItemView* view);
    ~QuietCurrentEntry();
    QuietCurrentEntry(const QuietCurrentEntry&) = delete;
    QuietCurrentEntry& operator=(const QuietCurrentEntry&) = delete;

private:
    static void update(QAccessibleEvent* event);

    static QAbstractItemView* view_;
    static QAccessible::UpdateHandler previous_;
};
