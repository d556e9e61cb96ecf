#pragma once
#include <QColor>
#include <QWidget>

// A horizontal line of a colour and a width in pixels; its widget is the line's extent.
class LineControl : public QWidget {
public:
    LineControl(const QColor& colour, int widthInPixels, QWidget* parent);
    int lineWidth() const { return lineWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int lineWidth_;
};
