#include "BoxAnswerer.h"

#include "ModalDriver.h"

#include <QAbstractButton>

void BoxAnswerer::answerNext(QMessageBox::StandardButton button, Seen* seen)
{
    ModalDriver::onNextModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            qWarning("expected a message box, found %s", qPrintable(modal->objectName()));
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
        }
        QAbstractButton* pressed = button == QMessageBox::NoButton ? nullptr : box->button(button);
        if (pressed)
            pressed->click();
        else
            box->close();
    });
}
