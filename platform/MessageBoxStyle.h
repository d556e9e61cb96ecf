#pragma once
#include <QMessageBox>

// The three message box styles the game uses, each with the icon and buttons it shows and
// the GameDisplay answer every button (and closing the box without one) stands for.
class MessageBoxStyle {
public:
    struct Button {
        QMessageBox::StandardButton button;
        int answer;
    };
    struct Row {
        int style;
        QMessageBox::Icon icon;
        Button buttons[2];
        // What closing the box by its close box or Escape answers.
        int dismissed;
    };

    // The row for a style; a style the game does not use is shown as the OK-only box.
    static const Row& row(int style);
    static QMessageBox::StandardButtons buttons(const Row& row);
    // The answer for what exec() returned.
    static int answer(const Row& row, int pressed);
};
