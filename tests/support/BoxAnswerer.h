#pragma once
#include <QMessageBox>
#include <QString>

// Answers the next message box that opens, the way a player would, and keeps what it said.
class BoxAnswerer {
public:
    struct Seen {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    // With NoButton the box is closed by its close box (Escape) instead of a button.
    static void answerNext(QMessageBox::StandardButton button, Seen* seen = nullptr);
};
