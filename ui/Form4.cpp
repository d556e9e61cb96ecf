#include "Form4.h"

#include <QMenuBar>

Form4::Form4(QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName("Form4");
    setWindowTitle("Form4");
    menuBar()->addMenu("Dummy")->setObjectName("Dummy");
    auto* client = new QWidget(this);
    client->setFixedHeight(0);
    setCentralWidget(client);
}

int Form4::outerHeight()
{
    // The window manager draws title bar and borders outside the geometry Qt sets, so what
    // stands between a window's set height and its client area is the menu bar alone.
    return menuBar()->sizeHint().height() + centralWidget()->height();
}
