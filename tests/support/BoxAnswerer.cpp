#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <memory>

void BoxAnswerer::answerNext(QMessageBox::StandardButton button, Seen* seen)
{
    auto timer = std::make_shared<QPointer<QTimer>>(new QTimer);
    QTimer* t = *timer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, button, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        t->stop();
        t->deleteLater();
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
        }
        if (button == QMessageBox::NoButton)
            box->reject();
        else if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    });
    t->start();
}
