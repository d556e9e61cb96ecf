#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

// A filled frame with an etched border and an optional caption set into its top edge.
// Children are placed relative to the frame's outer corner.
class CaptionFrame : public QWidget {
public:
    CaptionFrame(const QString& caption, const QColor& background, const QColor& captionColour, QWidget* parent);
    // Where the top border line runs, in pixels from the frame's top: through the middle of
    // the caption, or along the top edge without one.
    int borderTop() const;
    // The caption with its padding, which the border line stops at; empty without a caption.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor background_;
    QColor captionColour_;
};
