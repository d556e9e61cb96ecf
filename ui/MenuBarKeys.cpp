#include "MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

MenuBarKeys::MenuBarKeys(QMainWindow& window, QMenu* firstMenu, QAction* firstItem, QWidget* board,
                         ItemTeller tell)
    : QObject(&window), window_(window), firstMenu_(firstMenu), firstItem_(firstItem), board_(board),
      tell_(std::move(tell))
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    connect(f10, &QShortcut::activated, this, &MenuBarKeys::openFirstMenu);
    // Keys go to whichever widget has the focus, often not the bar: they are seen on the way.
    qApp->installEventFilter(this);
}

void MenuBarKeys::openFirstMenu()
{
    window_.menuBar()->setActiveAction(firstMenu_->menuAction());
    firstMenu_->setActiveAction(firstItem_);
    // F10 names the menu each time, however the menu was last closed.
    told_ = nullptr;
    tellHighlightedItem(true);
}

void MenuBarKeys::tellHighlightedItem(bool itemHeard)
{
    QAction* item = window_.menuBar()->activeAction();
    if (item == told_)
        return;
    told_ = item;
    if (!item)
        return;
    QMenu* menu = item->menu();
    QAction* menuItem = nullptr;
    if (!itemHeard && menu && !menu->actions().isEmpty())
        menuItem = menu->activeAction() ? menu->activeAction() : menu->actions().first();
    tell_(item, menuItem);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Whoever takes the key, the bar's highlight is looked at once it has been handled.
        QTimer::singleShot(0, this, [this] { tellHighlightedItem(false); });
        if (barItemKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    // Back from a dialog, a message box or another window, the keys go to the board; the
    // menu bar keeps the focus only while it is in use.
    if (event->type() == QEvent::WindowActivate && watched == &window_)
        QTimer::singleShot(0, this, &MenuBarKeys::returnToBoard);
    return QObject::eventFilter(watched, event);
}

bool MenuBarKeys::barItemKey(int key)
{
    // Moving along the bar from an open menu onto 設定, an item with no menu of its own,
    // leaves it highlighted with no menu open and the keys elsewhere; they are taken here, so
    // the bar goes on working as it does from a tap of Alt.
    QMenuBar* bar = window_.menuBar();
    QAction* item = bar->activeAction();
    if (!item || item->menu() || bar->hasFocus() || QApplication::activePopupWidget())
        return false;
    const QList<QAction*> items = bar->actions();
    const int at = int(items.indexOf(item));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        bar->setActiveAction(nullptr);
        item->trigger();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        QAction* next = items.at((at + (key == Qt::Key_Left ? items.size() - 1 : 1)) % items.size());
        bar->setActiveAction(next);
        if (next->menu() && !next->menu()->actions().isEmpty())
            next->menu()->setActiveAction(next->menu()->actions().first());
        return true;
    }
    case Qt::Key_Escape:
        bar->setActiveAction(nullptr);
        return true;
    default:
        return true;
    }
}

void MenuBarKeys::returnToBoard()
{
    if (!window_.isActiveWindow() || QApplication::activePopupWidget() || window_.menuBar()->activeAction())
        return;
    if (!board_->hasFocus())
        board_->setFocus(Qt::ActiveWindowFocusReason);
}
