#include "HelpFiles.h"
#include "TestPlatform.h"
#include "WindowTest.h"
#include "help/HelpBounds.h"
#include "help/HelpBrowser.h"
#include "help/HelpDesk.h"
#include "help/HelpWindow.h"
#include "help/PrivateCollection.h"
#include "ui/Form1.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QHelpEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>


// The help collections the game opens: found only in the program's own folders, only the one
// the game was built with and from a private copy, and every damaged or crafted one refused
// by the digests and again by the check behind them.
class CollectionTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpFileNameResolvesOnlyInTheProgramsFolders_data();
    void helpFileNameResolvesOnlyInTheProgramsFolders();
    void missingOrDamagedCollectionSaysSo_data();
    void missingOrDamagedCollectionSaysSo();
    void aSoundCollectionOfOtherDigestsIsRefused();
    void theHelpOpensFromACopyOfItsOwn();

private:
    HelpWindow* helpWindow() { return platform_.helpDesk().window(); }
};

void CollectionTest::init()
{
    openWindow();
    platform_.openRealHelp = true;
    platform_.helpDesk().setCollectionFolders({});
    platform_.helpDesk().setDigests(PrivateCollection::built());
}

void CollectionTest::cleanup()
{
    closeWindow();
    QVERIFY2(!helpWindow(), "the help window outlived the main window");
}

void CollectionTest::helpFileNameResolvesOnlyInTheProgramsFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain name") << "Tumblet.hlp" << true;
    QTest::newRow("any case") << "TUMBLET.HLP" << true;
    QTest::newRow("a folder in the name is ignored") << "/nowhere/../etc/Tumblet.hlp" << true;
    QTest::newRow("another file") << "Other.hlp" << false;
    QTest::newRow("empty") << "" << false;
}

void CollectionTest::helpFileNameResolvesOnlyInTheProgramsFolders()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    const QString collection = platform_.helpDesk().findCollection(name.toStdString());
    QCOMPARE(!collection.isEmpty(), found);
    if (found)
        QCOMPARE(QFileInfo(collection).absolutePath(), QFileInfo(QCoreApplication::applicationDirPath() + "/help").absoluteFilePath());

    // A collection in the current folder is never taken: not with the default folders, where
    // the one beside the program must win, and not when no folder has one.
    QTemporaryDir elsewhere, here;
    const QString real = QCoreApplication::applicationDirPath() + "/help/tumblet.qhc";
    for (const char* planted : {"tumblet.qhc", "help/tumblet.qhc", "share/tumblet/help/tumblet.qhc"}) {
        QVERIFY(QDir(here.path()).mkpath(QFileInfo(planted).path()));
        QVERIFY(QFile::copy(real, here.filePath(planted)));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(here.path());
    HelpDesk& desk = platform_.helpDesk();
    desk.setCollectionFolders({});
    const QString byDefault = desk.findCollection(name.toStdString());
    desk.setCollectionFolders({elsewhere.path()});
    const QString fromNowhere = desk.findCollection(name.toStdString());
    desk.setCollectionFolders({});
    QDir::setCurrent(before);
    QCOMPARE(byDefault, found ? QFileInfo(real).absoluteFilePath() : QString());
    QVERIFY2(fromNowhere.isEmpty(), qPrintable(fromNowhere));
}

namespace {
enum class Damage {
    None, Missing, Garbage, Truncated, RandomBytes, Empty, Folder, Unreadable, NamedPipe,
    // Whole databases that say something they should not:
    DepthJump, NegativeDepth, // a table of contents going 0, 100, 1 or 0, -1
    PagesElsewhere, PagesPasswd, // the index naming its pages file in another folder, or /etc/passwd
    ForeignNamespace, // another help's namespace
    SecondNamespace, // pages that list another help's namespace beside their own
    EmptyPage, // a page stored whole that unpacks to nothing
    // Pages far larger than the game's own: one that unpacks to 48 MB as its stored length
    // says, one that says 1 KB and unpacks to 48 MB, and one a few bytes long that claims 3 GB.
    HugePage, HugeBehindASmallLength, HugeLengthClaimed,
    // Within every byte bound, beyond a bound of shape:
    ContentsChain,   // a table of contents 50,000 levels deep, one level at a time
    ContentsWide,    // a table of contents of one more entry than the bound, two levels deep
    ManyPictures,    // 20 pictures of a million pixels each
    HugeHeader,      // a picture whose header claims 65536 x 65536
    NestedTables,    // a page of 25 tables within each other
    LongParagraph,   // a paragraph of 100,000 characters
    NestedLists,     // 30,000 lists within each other
    NineLists,       // 9 lists within each other, within the bound of blocks
    NestedBlocks,    // 100,000 blocks within each other
    ManyLargeFiles   // ten files of 1.9 MB each
};

// A page as Qt Help stores it: the length it claims, then the zlib stream.
QByteArray storedPage(quint32 claimedLength, const QByteArray& page)
{
    QByteArray stored = qCompress(page, 9);
    for (int i = 0; i < 4; ++i)
        stored[i] = char(claimedLength >> (24 - 8 * i));
    return stored;
}

QByteArray hugePage()
{
    // The bulk in a comment, so a viewer that took the page whole would show it at once, and
    // the check would fail rather than wait on its layout.
    return QByteArray("<html><body><p>huge</p><!--") + QByteArray(48 << 20, 'x') + "--></body></html>";
}

const QString FirstPageData = "UPDATE FileDataTable SET Data = ? WHERE Id = "
                              "(SELECT FileId FROM FileNameTable WHERE Name = 'index.html')";

// Runs a statement on one of the collection's databases, as a crafted file would have it.
void editDatabase(const QString& path, const QString& statement, const QVariant& value = QVariant())
{
    const QString name = "edit-" + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.prepare(statement));
        if (value.isValid())
            query.addBindValue(value);
        QVERIFY2(query.exec(), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QByteArray contentsWithDepths(const QList<int>& depths)
{
    QByteArray data;
    QDataStream entries(&data, QIODevice::WriteOnly);
    for (int depth : depths)
        entries << depth << QString("index.html") << QString("entry");
    return data;
}

// A PNG file of little more than its header, claiming the size given.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.writeRawData("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray typed = QByteArray(type) + data;
        out << quint32(data.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    };
    QByteArray ihdr;
    QDataStream fields(&ihdr, QIODevice::WriteOnly);
    fields << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", ihdr);
    // Readers look at the header once the first data chunk comes.
    chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk("IEND", {});
    return header;
}

QByteArray pngOfPixels(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray repeated(const QByteArray& open, const QByteArray& close, int times, const QByteArray& inner = "x")
{
    return "<html><body>" + open.repeated(times) + inner + close.repeated(times) + "</body></html>";
}

// Stores one more file in a pages file, nameless, as a crafted collection may.
void storeFile(const QString& path, const QByteArray& file)
{
    editDatabase(path, "INSERT INTO FileDataTable (Data) VALUES (?)", storedPage(quint32(file.size()), file));
}

void damage(const QString& path, Damage how)
{
    QFile file(path);
    const qint64 size = file.size();
    switch (how) {
    case Damage::None: break;
    case Damage::Missing: QVERIFY(file.remove()); break;
    case Damage::Garbage: writeFile(path, "this is not a help file"); break;
    case Damage::Truncated: QVERIFY(file.resize(size / 2)); break;
    case Damage::RandomBytes: {
        QByteArray bytes(int(size), '\0');
        std::mt19937 random(7);
        for (char& byte : bytes)
            byte = char(random());
        writeFile(path, bytes);
        break;
    }
    case Damage::Empty: writeFile(path, {}); break;
    case Damage::Folder: QVERIFY(file.remove()); QVERIFY(QDir().mkpath(path)); break;
    case Damage::Unreadable: QVERIFY(file.setPermissions({})); break;
    case Damage::NamedPipe: QVERIFY(file.remove()); QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Damage::DepthJump: editDatabase(path, "UPDATE ContentsTable SET Data = ?", contentsWithDepths({0, 100, 1})); break;
    case Damage::NegativeDepth: editDatabase(path, "UPDATE ContentsTable SET Data = ?", contentsWithDepths({0, -1})); break;
    case Damage::PagesElsewhere: {
        // A sound pages file, in a folder of its own beside the collection's.
        const QString elsewhere = QFileInfo(path).absolutePath() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::copy(QFileInfo(path).absolutePath() + "/tumblet.qch", elsewhere + "/tumblet.qch"));
        editDatabase(path, "UPDATE NamespaceTable SET FilePath = ?", elsewhere + "/tumblet.qch");
        break;
    }
    case Damage::PagesPasswd: editDatabase(path, "UPDATE NamespaceTable SET FilePath = ?", QString("/etc/passwd")); break;
    case Damage::ForeignNamespace: editDatabase(path, "UPDATE NamespaceTable SET Name = ?", QString("org.other.help")); break;
    case Damage::SecondNamespace:
        editDatabase(path, "INSERT INTO NamespaceTable (Name) VALUES (?)", QString("org.other.help"));
        break;
    case Damage::ContentsChain: {
        QList<int> depths;
        for (int depth = 0; depth < 50000; ++depth)
            depths << depth;
        editDatabase(path, "UPDATE ContentsTable SET Data = ?", contentsWithDepths(depths));
        break;
    }
    case Damage::ContentsWide: {
        QList<int> depths{0};
        for (int entry = 1; entry <= HelpBounds::ContentsEntries; ++entry)
            depths << 1;
        editDatabase(path, "UPDATE ContentsTable SET Data = ?", contentsWithDepths(depths));
        break;
    }
    case Damage::ManyPictures: {
        const QByteArray picture = pngOfPixels(1000, 1000);
        for (int i = 0; i < 20; ++i)
            storeFile(path, picture);
        break;
    }
    case Damage::HugeHeader: storeFile(path, pngHeaderClaiming(65536, 65536)); break;
    case Damage::NestedTables: {
        const QByteArray page = repeated("<table><tr><td>", "</td></tr></table>", 25);
        editDatabase(path, FirstPageData, storedPage(quint32(page.size()), page));
        break;
    }
    case Damage::LongParagraph: {
        const QByteArray page = "<html><body><p>" + QByteArray(100000, 'x') + "</p></body></html>";
        editDatabase(path, FirstPageData, storedPage(quint32(page.size()), page));
        break;
    }
    case Damage::NineLists: {
        const QByteArray page = repeated("<ul><li>", "</li></ul>", HelpBounds::ListNesting + 1);
        editDatabase(path, FirstPageData, storedPage(quint32(page.size()), page));
        break;
    }
    case Damage::NestedLists: {
        const QByteArray page = repeated("<ul><li>", "</li></ul>", 30000);
        editDatabase(path, FirstPageData, storedPage(quint32(page.size()), page));
        break;
    }
    case Damage::NestedBlocks: {
        const QByteArray page = repeated("<div>", "</div>", 100000);
        editDatabase(path, FirstPageData, storedPage(quint32(page.size()), page));
        break;
    }
    case Damage::ManyLargeFiles: {
        const QByteArray file = "<html><body><p>large</p><!--" + QByteArray(1900 << 10, 'x') + "--></body></html>";
        for (int i = 0; i < 10; ++i)
            storeFile(path, file);
        break;
    }
    case Damage::EmptyPage: editDatabase(path, FirstPageData, storedPage(0, QByteArray())); break;
    case Damage::HugePage: editDatabase(path, FirstPageData, storedPage(quint32(hugePage().size()), hugePage())); break;
    case Damage::HugeBehindASmallLength: editDatabase(path, FirstPageData, storedPage(1024, hugePage())); break;
    case Damage::HugeLengthClaimed: editDatabase(path, FirstPageData, storedPage(3000000000u, "<html></html>")); break;
    }
}

// Watches a named pipe for a reader. Whoever opens it to read waits in open() for a writer;
// no event says so, so the pipe is tried from the writing side every 50 ms, which succeeds
// only while a reader holds it. The reader is then let go (it gets an end of file), so the
// test goes on, and the watcher says it saw one. An ordinary file opens for writing too, so
// only an open that lands on a pipe counts.
class PipeWatcher {
public:
    explicit PipeWatcher(const QString& path)
        : thread_([this, name = QFile::encodeName(path)] {
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      struct stat opened {};
                      if (::fstat(fd, &opened) == 0 && S_ISFIFO(opened.st_mode))
                          readerSeen_ = true;
                      ::close(fd);
                  }
              }
          })
    {
    }
    ~PipeWatcher()
    {
        stop_ = true;
        thread_.join();
    }
    bool readerSeen() const { return readerSeen_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread thread_;
};
} // namespace

void CollectionTest::missingOrDamagedCollectionSaysSo_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pages");
    QTest::newRow("index missing") << int(Damage::Missing) << int(Damage::None);
    QTest::newRow("index damaged") << int(Damage::Garbage) << int(Damage::None);
    QTest::newRow("pages missing") << int(Damage::None) << int(Damage::Missing);
    QTest::newRow("pages truncated") << int(Damage::None) << int(Damage::Truncated);
    QTest::newRow("pages random bytes") << int(Damage::None) << int(Damage::RandomBytes);
    QTest::newRow("pages empty") << int(Damage::None) << int(Damage::Empty);
    QTest::newRow("pages a folder") << int(Damage::None) << int(Damage::Folder);
    QTest::newRow("pages unreadable") << int(Damage::None) << int(Damage::Unreadable);
    QTest::newRow("pages a named pipe") << int(Damage::None) << int(Damage::NamedPipe);
    QTest::newRow("index contents jump in depth") << int(Damage::DepthJump) << int(Damage::None);
    QTest::newRow("pages contents jump in depth") << int(Damage::None) << int(Damage::DepthJump);
    QTest::newRow("index contents at a negative depth") << int(Damage::NegativeDepth) << int(Damage::None);
    QTest::newRow("pages contents at a negative depth") << int(Damage::None) << int(Damage::NegativeDepth);
    QTest::newRow("index names pages in another folder") << int(Damage::PagesElsewhere) << int(Damage::None);
    QTest::newRow("index names /etc/passwd as pages") << int(Damage::PagesPasswd) << int(Damage::None);
    QTest::newRow("another help's namespace") << int(Damage::ForeignNamespace) << int(Damage::ForeignNamespace);
    QTest::newRow("pages listing a second namespace") << int(Damage::None) << int(Damage::SecondNamespace);
    QTest::newRow("a page that unpacks to nothing") << int(Damage::None) << int(Damage::EmptyPage);
    QTest::newRow("a page that unpacks to 48 MB") << int(Damage::None) << int(Damage::HugePage);
    QTest::newRow("48 MB behind a length of 1 KB") << int(Damage::None) << int(Damage::HugeBehindASmallLength);
    QTest::newRow("a page that claims 3 GB") << int(Damage::None) << int(Damage::HugeLengthClaimed);
    QTest::newRow("contents 50,000 levels deep") << int(Damage::None) << int(Damage::ContentsChain);
    QTest::newRow("index contents 50,000 levels deep") << int(Damage::ContentsChain) << int(Damage::None);
    QTest::newRow("20 pictures of a million pixels") << int(Damage::None) << int(Damage::ManyPictures);
    QTest::newRow("a picture claiming 65536 x 65536") << int(Damage::None) << int(Damage::HugeHeader);
    QTest::newRow("25 tables within each other") << int(Damage::None) << int(Damage::NestedTables);
    QTest::newRow("a paragraph of 100,000 characters") << int(Damage::None) << int(Damage::LongParagraph);
    QTest::newRow("30,000 lists within each other") << int(Damage::None) << int(Damage::NestedLists);
    QTest::newRow("9 lists within each other") << int(Damage::None) << int(Damage::NineLists);
    QTest::newRow("contents of 4,097 entries") << int(Damage::None) << int(Damage::ContentsWide);
    QTest::newRow("index contents of 4,097 entries") << int(Damage::ContentsWide) << int(Damage::None);
    QTest::newRow("100,000 blocks within each other") << int(Damage::None) << int(Damage::NestedBlocks);
    QTest::newRow("ten files of 1.9 MB, 19 MB together") << int(Damage::None) << int(Damage::ManyLargeFiles);
}

void CollectionTest::missingOrDamagedCollectionSaysSo()
{
    QFETCH(int, index);
    QFETCH(int, pages);
    QTemporaryDir folder;
    const QString built = QCoreApplication::applicationDirPath() + "/help/";
    for (const char* name : {"tumblet.qhc", "tumblet.qch"})
        QVERIFY(QFile::copy(built + name, folder.filePath(name)));
    damage(folder.filePath("tumblet.qhc"), Damage(index));
    damage(folder.filePath("tumblet.qch"), Damage(pages));
    // Root reads a file whatever its permissions: to root the unreadable pages are the
    // game's own, and open.
    const bool readable = Damage(pages) == Damage::Unreadable && ::geteuid() == 0;
    PipeWatcher pipe(folder.filePath("tumblet.qch"));
    platform_.helpDesk().setCollectionFolders({folder.path()});

    for (QAction* item : {window_->Index, window_->Key_Search, window_->About_Help}) {
        item->trigger();
        HelpWindow* help = helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->isUsable(), readable);
        const QString shown = help->browser()->toPlainText();
        QVERIFY2(readable || (shown.contains("Tumblet.hlp") && shown.contains("見つからないか、壊れています")), qPrintable(shown));
    }
    platform_.helpDesk().setCollectionFolders({});
    // Behind the digests, the collection's check refuses it too.
    if (!readable) {
        HelpWindow direct(folder.filePath("tumblet.qhc"), "Tumblet.hlp", nullptr, QStringLiteral("org.tumblet.help"));
        QVERIFY2(!direct.isUsable(), "the collection's check took a damaged collection");
    }
    QVERIFY2(!pipe.readerSeen(), "the help opened a named pipe as its pages");
}

namespace {
// A copy of the game's own collection in `folder`.
bool copyBuiltCollection(const QTemporaryDir& folder)
{
    const QString built = QCoreApplication::applicationDirPath() + "/help/";
    for (const char* name : {"tumblet.qhc", "tumblet.qch"})
        if (!QFile::copy(built + name, folder.filePath(name)))
            return false;
    return true;
}
} // namespace

// The help opens only the collection the game was built with: a sound one of other digests
// is refused.
void CollectionTest::aSoundCollectionOfOtherDigestsIsRefused()
{
    QTemporaryDir folder;
    QVERIFY(copyBuiltCollection(folder));
    platform_.helpDesk().setCollectionFolders({folder.path()});
    platform_.helpDesk().setDigests({QByteArray(64, '0'), QByteArray(64, '0')});
    window_->Index->trigger();
    QVERIFY(helpWindow() && !helpWindow()->isUsable());
    QVERIFY(helpWindow()->browser()->toPlainText().contains("見つからないか、壊れています"));
}

// It opens from a copy of its own: the files changed while the window is open change nothing
// it shows, and the copy goes with the window.
void CollectionTest::theHelpOpensFromACopyOfItsOwn()
{
    QTemporaryDir folder;
    QVERIFY(copyBuiltCollection(folder));
    platform_.helpDesk().setCollectionFolders({folder.path()});
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isUsable());
    const QString copy = help->engine().collectionFile();
    QVERIFY2(QFileInfo(copy).absolutePath() != QFileInfo(folder.path()).absoluteFilePath(), qPrintable(copy));
    for (const char* name : {"tumblet.qhc", "tumblet.qch"}) {
        QVERIFY(QFile::remove(folder.filePath(name)));
        writeFile(folder.filePath(name), QByteArray(4096, 'x'));
    }
    help->showHelpOnHelp();
    const QString helpOnHelp = help->browser()->toPlainText();
    help->showContents();
    QVERIFY2(!helpOnHelp.isEmpty() && help->browser()->toPlainText() != helpOnHelp, "the pages no longer came");
    closeWindow();
    QVERIFY2(!QFileInfo::exists(copy), "the private copy outlived the help window");
    openWindow();
}

QTEST_MAIN(CollectionTest)
#include "tst_collection.moc"
