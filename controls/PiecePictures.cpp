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

// One icon each for the whole run: every new QIcon would leave its own scaled copies in
// Qt's pixmap cache, so a box opened again and again would keep more memory each time.
const QIcon& PiecePictures::windowIcon()
{
    static const QIcon icon = [] {
        QIcon made;
        const QPixmap creature = creatureOnTransparent();
        for (int scale = 1; scale <= 4; ++scale)
            made.addPixmap(creature.scaled(Size * scale, Size * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return made;
    }();
    return icon;
}

const QIcon& PiecePictures::dialogIcon()
{
    static const QIcon icon(plus());
    return icon;
}
