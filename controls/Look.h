#pragma once

// The program's own look, whatever the desktop's style and colours: Qt's Fusion style with
// its standard light palette, and Gothic at 9 points as the default font. The windows are
// laid out in twips for this look; another style's larger indicators or a dark palette
// would clip and cross what the twips place.
class Look {
public:
    static void install();
    // The style keeps what it draws in Qt's picture cache, under keys that hold each window's
    // own palette, so a window made anew for each opening (the about box, the settings dialog,
    // a message box) would leave pictures behind that no later window asks for. Called when
    // such a window goes; the windows that stay draw theirs again on their next paint.
    static void dropCachedDrawing();
};
