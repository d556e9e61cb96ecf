/*
 * Queues an action on the modal driver that records the next message box in a shared Seen, then
 * presses the wanted button or closes the box.
 */
#include "BoxAnswerer.h"

#include "ModalDriver.h"

#include <QAbstractButton>

std::shared_ptr<const BoxAnswerer::Seen> BoxAnswerer::answerNext(ModalDriver& driver,
                                                                 QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<Seen>();
    driver.onNextModal("a message box", [button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // The driver closes it; the test sees what came instead.
            seen->otherWindow = modal->metaObject()->className();
            return;
        }
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        // button() gives null for a button the box does not have, so such a request closes the box
        // instead of leaving it open.
        QAbstractButton* pressed = button == QMessageBox::NoButton ? nullptr : box->button(button);
        if (pressed)
            pressed->click();
        else
            box->close();
    });
    return seen;
}
