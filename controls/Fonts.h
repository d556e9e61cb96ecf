#pragma once
#include <QFont>

// The two faces the windows use: a proportional Japanese Gothic and Times New Roman.
class Fonts {
public:
    static QFont gothic(qreal points, bool bold = false, bool underline = false);
    static QFont times(qreal points, bool bold = false);
    // The windows' default: Gothic at 9 points.
    static void installApplicationDefault();
};
