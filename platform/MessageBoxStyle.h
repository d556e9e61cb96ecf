#pragma once
#include <QMessageBox>

// Turns the traditional message box style numbers into Qt's buttons and icons, and Qt's
// answer back into the traditional button number.
class MessageBoxStyle {
public:
    static constexpr int ButtonsMask = 0x0F;
    static constexpr int IconMask = 0xF0;

    static QMessageBox::StandardButtons buttons(int style);
    static QMessageBox::Icon icon(int style);
    static int answer(QMessageBox::StandardButton button);
};
