#include "PiecePictures.h"

#include <QBitmap>

const QPixmap& PiecePictures::plus()
{
    static const QPixmap picture = QPixmap(":/pictures/plus_piece.xpm");
    return picture;
}

const QPixmap& PiecePictures::diagonal()
{
    static const QPixmap picture = QPixmap(":/pictures/diag_piece.xpm");
    return picture;
}

QPixmap PiecePictures::creatureOnTransparent()
{
    QPixmap picture = plus();
    picture.setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return picture;
}

QIcon PiecePictures::windowIcon()
{
    QIcon icon;
    const QPixmap creature = creatureOnTransparent();
    for (int scale = 1; scale <= 4; ++scale)
        icon.addPixmap(creature.scaled(Size * scale, Size * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

QIcon PiecePictures::dialogIcon()
{
    return QIcon(plus());
}
