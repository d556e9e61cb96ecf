#include "Look.h"

#include "Fonts.h"
#include "SharedPaletteStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

QStyle* Look::newStyle()
{
    QStyle* fusion = QStyleFactory::create("Fusion");
    return fusion ? new SharedPaletteStyle(fusion) : nullptr;
}

void Look::install()
{
    if (QStyle* style = newStyle()) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    Fonts::installApplicationDefault();
}
