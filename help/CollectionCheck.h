#pragma once
#include <QString>

// Looks at a help collection before Qt Help opens it, reading its two database files itself,
// read-only. Qt Help trusts what the files say: it follows the pages file wherever the index
// names it, shows any namespace it finds there, and its contents thread crashes on a table of
// contents whose depth jumps. A collection is sound when:
// - the index (.qhc) and each pages file are regular files;
// - every pages file the index names is a plain file name beside the index, holding exactly
//   the namespace the index gives it (and `nameSpace`, when one is asked for);
// - every table of contents, in the index and in the pages files, starts at depth 0 and goes
//   down at most one level at a time;
// - every table of contents keeps within HelpBounds' depth and number of entries;
// - every file the pages files store unpacks within HelpBounds, each and all of them together,
//   every picture they hold claims no more pixels than the bounds allow all together, and every
//   page keeps within the bounds of its shape.
class CollectionCheck {
public:
    static bool isSound(const QString& collectionFile, const QString& nameSpace = QString());

private:
    static bool isRegularFile(const QString& path);
    static bool contentsAreATree(const QString& connection);
    // What the pages files of one collection hold together.
    struct Totals {
        qint64 bytes = 0;
        qint64 picturePixels = 0;
    };
    static bool storedFilesWithinBounds(const QString& connection, Totals& totals);
    static bool fileShapeFits(const QByteArray& file, Totals& totals);
};
