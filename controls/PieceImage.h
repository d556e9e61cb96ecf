#pragma once
#include <QPixmap>
#include <QWidget>

// A piece picture in a cell: 32x32 pixels inside a one-pixel fixed border, drawn pixel for
// pixel (by whole pixels on a scaled screen; shrunk smoothly when the program is zoomed out).
// Emits clicked() for a left click that starts and ends on it.
class PieceImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 1;
    // Picture and border, in pixels, as designed.
    static constexpr int Side = 32 + 2 * BorderWidth;
    // Picture and border at the program's zoom.
    static int side();

    PieceImage(const QPixmap& picture, QWidget* parent);
    // What a left click on it does, for the keyboard and assistive tools.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};
