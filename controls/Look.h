#pragma once

class QStyle;

// The program's own look, whatever the desktop's style and colours: Qt's Fusion style with
// its standard light palette, and Gothic at 9 points as the default font. The windows are
// laid out in twips for this look; another style's larger indicators or a dark palette
// would clip and cross what the twips place.
class Look {
public:
    static void install();
    // A style object of this look, for widgets that adjust it for themselves.
    static QStyle* newStyle();
};
