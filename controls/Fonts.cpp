#include "Fonts.h"

#include "Zoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>

namespace {
QFont make(const QString& family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    // Fractions are kept rather than rounded: 9 points at a factor of 0.75 gives 6.75.
    font.setPointSizeF(points * Zoom::factor());
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
} // namespace

QFont Fonts::gothic(qreal points, bool bold, bool underline)
{
    return make("IPAPGothic", points, bold, underline);
}

QFont Fonts::times(qreal points, bool bold)
{
    return make("Times New Roman", points, bold, false);
}

void Fonts::installApplicationDefault()
{
    QApplication::setFont(gothic(9));
}

QStringList Fonts::missingFaces()
{
    // Times New Roman is had through fontconfig's alias for Liberation Serif. fontconfig names
    // a family in the locale's language where the font has such a name (IPAPGothic is
    // "IPA Pゴシック" under a Japanese locale), so each face is looked for by all its names.
    struct Face {
        const char* name;
        QStringList families;
        const char* package;
    };
    const Face faces[] = {{"IPAPGothic", {"IPAPGothic", "IPA Pゴシック"}, "fonts-ipafont-gothic"},
                          {"Times New Roman", {"Times New Roman", "Liberation Serif"}, "fonts-liberation2"}};
    QStringList missing;
    for (const Face& face : faces) {
        const bool found = std::any_of(face.families.begin(), face.families.end(),
                                       [](const QString& family) { return QFontDatabase::hasFamily(family); });
        if (!found)
            missing << QString("%1 (package %2)").arg(face.name, face.package);
    }
    return missing;
}
