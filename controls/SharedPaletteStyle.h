#pragma once
#include <QList>
#include <QPalette>
#include <QProxyStyle>

// Fusion keeps what it draws (a button's face, among others) in Qt's picture cache
// under a key that holds the palette's identity, and every widget made anew gets a palette of
// its own identity even when its colours are the same. A window made for each opening would
// so leave one picture, and one key that Qt never frees, behind each time. This style hands
// the drawing one shared palette for each set of colours, so a new window's button finds the
// picture the last one drew. What is drawn does not change: the colours are the same.
class SharedPaletteStyle : public QProxyStyle {
public:
    explicit SharedPaletteStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // The palette kept for these colours (the first one seen is kept), in the caller's group.
    QPalette sharedFor(const QPalette& palette) const;
    // Draws with a copy of the option holding the kept palette, or with the option itself.
    template <typename Draw>
    void drawShared(const QStyleOption* option, const Draw& draw) const;

    mutable QList<QPalette> palettes_;
};
