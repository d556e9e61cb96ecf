#pragma once
#include <QIcon>
#include <QPixmap>

// The two 32x32 piece pictures, drawn as pixel art in assets/, and the icons made from them.
class PiecePictures {
public:
    static constexpr int Size = 32;

    static const QPixmap& plus();
    static const QPixmap& diagonal();
    // The creature on a transparent ground, for the main window and launchers.
    static QPixmap creatureOnTransparent();
    static const QIcon& windowIcon();
    // The plus picture as it stands, for the dialogs.
    static const QIcon& dialogIcon();
};
