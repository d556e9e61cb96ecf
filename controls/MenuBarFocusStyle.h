#pragma once
#include <QProxyStyle>

// Fusion marks a menu bar item only while its menu is open, so an item chosen from the
// keyboard (a tap of Alt) with no menu open looks as before and a sighted player cannot see
// where the keys are. This style draws such an item, on a menu bar that has the keys, as
// Fusion draws an open one; everything else is drawn as the style beneath draws it.
// The keys also stop on disabled menu items, drawn as before, so a reader can tell they are
// there and unavailable.
class MenuBarFocusStyle : public QProxyStyle {
public:
    explicit MenuBarFocusStyle(QStyle* base);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
