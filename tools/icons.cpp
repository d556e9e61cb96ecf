// Writes the launcher icons for the hicolor theme: the creature on a transparent ground,
// scaled by whole pixels only (a size that is no whole multiple of 32 gets a margin).
//   tumblet-icons OUTDIR   ->  OUTDIR/<size>x<size>/org.tumblet.tumblet.png
#include "controls/PiecePictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumblet-icons OUTDIR\n");
        return 2;
    }
    const QImage creature = PiecePictures::creatureOnTransparent().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int size : {32, 48, 64, 128, 256}) {
        const int scale = size / PiecePictures::Size;
        const QImage scaled = creature.scaled(creature.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        const int margin = (size - scaled.width()) / 2;
        painter.drawImage(margin, margin, scaled);
        painter.end();
        const QString dir = QString("%1/%2x%2").arg(argv[1]).arg(size);
        if (!QDir().mkpath(dir) || !icon.save(dir + "/org.tumblet.tumblet.png")) {
            std::fprintf(stderr, "tumblet-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
