#pragma once
#include <QColor>
#include <QWidget>

// A square filled with a colour inside a one-pixel black border, or a rounded rectangle
// outline of a given width.
class ShapeControl : public QWidget {
public:
    enum class Kind { FilledSquare, RoundedOutline };

    ShapeControl(Kind kind, const QColor& colour, int borderWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor colour_;
    int borderWidth_;
};
