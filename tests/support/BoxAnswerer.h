#pragma once
#include <QMessageBox>
#include <QString>
#include <memory>

class ModalDriver;

// Answers the next message box that opens, the way a player would, and keeps what it said.
class BoxAnswerer {
public:
    struct Seen {
        bool shown = false;
        // Set when the modal window that came was not a message box.
        QString otherWindow;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    // With NoButton the box is closed by its close box (Escape) instead of a button.
    static std::shared_ptr<const Seen> answerNext(ModalDriver& driver, QMessageBox::StandardButton button);
};
