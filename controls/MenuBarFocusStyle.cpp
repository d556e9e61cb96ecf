/*
 * Alters the option of a menu bar item before the base style draws it, and answers one style hint
 * itself; other calls go to the base unchanged.
 */
#include "MenuBarFocusStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

MenuBarFocusStyle::MenuBarFocusStyle(QStyle* base) : QProxyStyle(base)
{
}

void MenuBarFocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // An item already sunken needs no marking, and a selected item on a bar without the focus is
    // left as it is.
    const bool chosenByKeys = element == CE_MenuBarItem && option && (option->state & State_Selected)
        && !(option->state & State_Sunken) && widget && widget->hasFocus();
    if (const auto* item = chosenByKeys ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr) {
        // The caller's option is const, so the flag goes on a copy.
        QStyleOptionMenuItem marked(*item);
        marked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int MenuBarFocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
