#include "Look.h"

#include "Fonts.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

void Look::install()
{
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    Fonts::installApplicationDefault();
}

void Look::dropCachedDrawing()
{
    QPixmapCache::clear();
}
