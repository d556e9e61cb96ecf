#pragma once
#include <QMainWindow>

// Never shown: a window with a one-item menu and no client area, whose outer height tells
// how much a window's frame and one-line menu bar add to its client area.
class Form4 : public QMainWindow {
public:
    explicit Form4(QWidget* parent);
    // In pixels.
    int outerHeight();
};
