#pragma once
#include <QObject>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// The menu bar from the keyboard, and where the keys rest: F10 opens the first menu on its
// first item (as on the rest of the desktop; Alt alone highlights the bar, as Qt does), the
// bar goes on working from an item without a menu of its own, and the board gets the keys back
// whenever the window is activated and no menu is in use. Each bar item the keys come to is
// handed to a teller, since a reader speaks only the item inside a menu, not the menu.
class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    // The bar's item the keys are on, and the item highlighted in its menu when the reader has
    // not heard it (the arrows along the bar move the focus onto the menu's title); null after
    // F10, whose item the reader says itself.
    using ItemTeller = std::function<void(QAction* barItem, QAction* menuItem)>;

    MenuBarKeys(QMainWindow& window, QMenu* firstMenu, QAction* firstItem, QWidget* board, ItemTeller tell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFirstMenu();
    // A key while the bar highlights an item without a menu; true when it was taken.
    bool barItemKey(int key);
    void returnToBoard();
    // `itemHeard`: the reader says the highlighted menu item itself, as after F10.
    void tellHighlightedItem(bool itemHeard);

    QMainWindow& window_;
    QMenu* firstMenu_;
    QAction* firstItem_;
    QWidget* board_;
    ItemTeller tell_;
    QAction* told_ = nullptr;
};
