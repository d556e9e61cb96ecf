/*
 * Decides whether a help collection may be opened, by querying its SQLite files directly.
 * isSound() checks the index first, then follows each namespace row to a pages file and checks
 * that file's contents, stored data and own namespace. One Totals runs through all the pages
 * files, so the collection limits apply to their sum. The checks run from cheap to costly, and the
 * first failure ends the whole check.
 */
#include "CollectionCheck.h"

#include "HelpBounds.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
// A read-only database connection that closes and goes when it leaves scope.
class ReadOnlyDatabase {
public:
    // Qt keeps connections in a global table by name, and the index stays open while a pages file
    // is read, so each connection needs a name of its own.
    explicit ReadOnlyDatabase(const QString& path)
        : name_("tumblet-check-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.setDatabaseName(path);
        open_ = db.open();
    }
    ~ReadOnlyDatabase()
    {
        {
            // The inner block lets this handle go before removeDatabase(), which expects no handle
            // to the connection to remain in use.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool isOpen() const { return open_; }
    const QString& name() const { return name_; }

private:
    QString name_;
    bool open_ = false;
};

// Each row of the query, or false when the query fails.
template <typename Row>
bool eachRow(const QString& connection, const QString& sql, Row row)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(sql))
        return false;
    // A row handler that returns false stops the reading and fails the whole call. A query without
    // rows succeeds, so callers that need a row must count for themselves.
    while (query.next())
        if (!row(query))
            return false;
    return true;
}
} // namespace

bool CollectionCheck::isRegularFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink() && file.isReadable() && file.size() > 0;
}

bool CollectionCheck::contentsAreATree(const QString& connection)
{
    int entriesSeen = 0;
    return eachRow(connection, "SELECT Data FROM ContentsTable", [&](const QSqlQuery& query) {
        QDataStream entries(query.value(0).toByteArray());
        // With -1 as the start, the first entry can only have depth 0. Depths 0, 1, 2, 1 pass,
        // while 0, 2 fails because 2 is more than 0 + 1. Each row starts afresh, but entriesSeen
        // runs on over all rows of the database.
        int previous = -1;
        while (!entries.atEnd()) {
            int depth = 0;
            QString link, title;
            entries >> depth >> link >> title;
            if (entries.status() != QDataStream::Ok || depth < 0 || depth > previous + 1
                || depth > HelpBounds::ContentsDepth || ++entriesSeen > HelpBounds::ContentsEntries)
                return false;
            previous = depth;
        }
        return true;
    });
}

bool CollectionCheck::storedFilesWithinBounds(const QString& connection, Totals& totals)
{
    // The stored (packed) sizes are read first, so a huge blob is never fetched.
    bool withinBounds = eachRow(connection, "SELECT length(Data) FROM FileDataTable", [](const QSqlQuery& row) {
        return row.value(0).toLongLong() <= HelpBounds::FileBytes;
    });
    // The second query runs only once the first has passed for every row.
    return withinBounds && eachRow(connection, "SELECT Data FROM FileDataTable", [&](const QSqlQuery& row) {
        const QByteArray stored = row.value(0).toByteArray();
        // This unpacks in small pieces just to count, and gives -1 for a file over the limit.
        const qint64 size = HelpBounds::unpackedSize(stored, HelpBounds::FileBytes);
        totals.bytes += size;
        if (size < 0 || totals.bytes > HelpBounds::CollectionBytes)
            return false;
        // Unpacked whole only now that its size is known to be small.
        return size == 0 || fileShapeFits(stored.size() > 4 ? qUncompress(stored) : QByteArray(), totals);
    });
}

// Whatever Qt can read as a picture adds to the shared pixel total; everything else is measured as
// a page.
bool CollectionCheck::fileShapeFits(const QByteArray& file, Totals& totals)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader picture(&buffer);
    if (picture.canRead()) {
        // Counted by the size its header claims, before anything is decoded.
        totals.picturePixels += HelpBounds::pixels(picture.size());
        return totals.picturePixels <= HelpBounds::CollectionPicturePixels;
    }
    return HelpBounds::pageShapeFits(file);
}

bool CollectionCheck::isSound(const QString& collectionFile, const QString& nameSpace)
{
    if (!isRegularFile(collectionFile))
        return false;
    const ReadOnlyDatabase index(collectionFile);
    if (!index.isOpen() || !contentsAreATree(index.name()))
        return false;
    // Pages files are looked up beside the index, wherever the program was started from.
    const QDir folder = QFileInfo(collectionFile).absoluteDir();
    int namespaces = 0;
    Totals totals;
    const bool pagesSound = eachRow(index.name(), "SELECT Name, FilePath FROM NamespaceTable", [&](const QSqlQuery& row) {
        ++namespaces;
        const QString name = row.value(0).toString();
        const QString file = row.value(1).toString();
        // An empty nameSpace accepts whatever name the index gives. The file name is tested before
        // it is joined to the folder and opened.
        if ((!nameSpace.isEmpty() && name != nameSpace) || file.isEmpty() || file.contains('/')
            || !isRegularFile(folder.filePath(file)))
            return false;
        const ReadOnlyDatabase pages(folder.filePath(file));
        if (!pages.isOpen() || !contentsAreATree(pages.name()) || !storedFilesWithinBounds(pages.name(), totals))
            return false;
        QStringList own;
        if (!eachRow(pages.name(), "SELECT Name FROM NamespaceTable", [&](const QSqlQuery& q) {
                own << q.value(0).toString();
                return true;
            }))
            return false;
        // Comparing whole lists demands exactly one row: no namespace, a second one or a repeated
        // one fails.
        return own == QStringList{name};
    });
    // An index without namespace rows passes eachRow() untested, so the count turns it down.
    return pagesSound && namespaces > 0;
}
