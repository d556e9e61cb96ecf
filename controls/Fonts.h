#pragma once
#include <QFont>
#include <QStringList>

// The two faces the windows use: a proportional Japanese Gothic and Times New Roman.
class Fonts {
public:
    static QFont gothic(qreal points, bool bold = false, bool underline = false);
    static QFont times(qreal points, bool bold = false);
    // The windows' default: Gothic at 9 points.
    static void installApplicationDefault();
    // The faces the system lacks, each with the Debian package that gives it, as
    // "IPAPGothic (package fonts-ipafont-gothic)"; empty when both are there.
    static QStringList missingFaces();
};
