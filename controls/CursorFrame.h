#pragma once
#include <QRect>
#include <QWidget>

// The keyboard cursor over a grid of pictures: a ring drawn around one cell, in the gap
// between the cells and over the cell's own one-pixel border, so the picture itself is never
// covered. It lies over the whole grid, takes no mouse input and draws nothing while hidden.
class CursorFrame : public QWidget {
public:
    // Pixels of ring outside the cell, and on the cell's own border.
    static constexpr int Outside = 2;
    static constexpr int Inside = 1;

    explicit CursorFrame(QWidget* parent);
    // The cell, in the coordinates of this widget.
    void setCell(const QRect& cell);
    QRect ring() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect cell_;
};
