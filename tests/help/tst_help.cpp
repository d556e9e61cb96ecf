#include "Fonts.h"
#include "Form1.h"
#include "GameState.h"
#include "HelpBrowser.h"
#include "HelpDesk.h"
#include "HelpWindow.h"
#include "TestPlatform.h"

#include <QAction>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentsItemShowsTheContentsTopic();
    void keywordSearchOpensWithAnEmptyFocusedField();
    void helpOnHelpShowsTheViewersInstructions();
    void aSecondCommandReusesTheWindow();
    void keywordsLeadToTheirPages_data();
    void keywordsLeadToTheirPages();
    void typingAKeywordAndEnterOpensItsPage();
    void everyPageIsInTheIndexAndEveryLinkResolves();
    void helpFileNameResolvesOnlyInTheProgramsFolders_data();
    void helpFileNameResolvesOnlyInTheProgramsFolders();
    void missingOrDamagedCollectionSaysSo_data();
    void missingOrDamagedCollectionSaysSo();

private:
    HelpWindow* helpWindow() { return platform_.helpDesk().window(); }
    void waitForIndex();

    TestPlatform platform_;
    std::unique_ptr<Form1> window_;
};

void HelpTest::initTestCase()
{
    Fonts::installApplicationDefault();
}

void HelpTest::init()
{
    resetState();
    platform_.reset(1);
    platform_.openRealHelp = true;
    platform_.helpDesk().setCollectionFolders({});
    window_ = std::make_unique<Form1>(platform_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void HelpTest::cleanup()
{
    window_.reset();
    QVERIFY(!helpWindow());
}

void HelpTest::waitForIndex()
{
    QHelpIndexModel* model = helpWindow()->engine().indexModel();
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCreatingIndex() && model->rowCount() > 0, 10000);
}

void HelpTest::contentsItemShowsTheContentsTopic()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->isUsable());
    QCOMPARE(help->tabs()->currentIndex(), 0);
    QVERIFY(help->browser()->source().toString().endsWith("/index.html"));
    QVERIFY(help->browser()->toPlainText().contains("目次"));
    QVERIFY(help->browser()->toPlainText().contains("遊び方"));
}

void HelpTest::keywordSearchOpensWithAnEmptyFocusedField()
{
    window_->Key_Search->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->tabs()->currentIndex(), 1);
    QVERIFY(help->keywordField()->text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTRY_COMPARE(QApplication::focusWidget(), help->keywordField());
    waitForIndex();
    // An empty field lists every keyword.
    QVERIFY(help->engine().indexWidget()->model()->rowCount() >= 30);
}

void HelpTest::helpOnHelpShowsTheViewersInstructions()
{
    window_->About_Help->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->browser()->source().toString().endsWith("/helpwindow.html"));
    QVERIFY(help->browser()->toPlainText().contains("ヘルプの使い方"));
    QVERIFY(help->browser()->toPlainText().contains("キーワード"));
}

void HelpTest::aSecondCommandReusesTheWindow()
{
    window_->Index->trigger();
    HelpWindow* first = helpWindow();
    first->hide();
    window_->Key_Search->trigger();
    QCOMPARE(helpWindow(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->tabs()->currentIndex(), 1);
}

void HelpTest::keywordsLeadToTheirPages_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");
    QTest::newRow("遊び方") << "遊び方" << "play.html";
    QTest::newRow("スタート") << "スタート" << "play.html";
    QTest::newRow("反転ポイント") << "反転ポイント" << "pieces.html";
    QTest::newRow("キャラクタ") << "キャラクタ" << "pieces.html";
    QTest::newRow("ギブアップ") << "ギブアップ" << "menus.html";
    QTest::newRow("リプレイ") << "リプレイ" << "menus.html";
    QTest::newRow("設定") << "設定" << "settings.html";
    QTest::newRow("盤の大きさ") << "盤の大きさ" << "settings.html";
    QTest::newRow("バージョン情報") << "バージョン情報" << "about.html";
    QTest::newRow("ヒント") << "ヒント" << "tips.html";
    QTest::newRow("ヘルプの使い方") << "ヘルプの使い方" << "helpwindow.html";
}

void HelpTest::keywordsLeadToTheirPages()
{
    QFETCH(QString, keyword);
    QFETCH(QString, page);
    window_->Key_Search->trigger();
    const QList<QHelpLink> links = helpWindow()->engine().documentsForKeyword(keyword);
    QCOMPARE(links.size(), 1);
    QVERIFY2(links.first().url.path().endsWith("/" + page), qPrintable(links.first().url.toString()));
}

void HelpTest::typingAKeywordAndEnterOpensItsPage()
{
    window_->Key_Search->trigger();
    HelpWindow* help = helpWindow();
    waitForIndex();
    // Japanese arrives through the input method as committed text.
    help->keywordField()->insert("ギブ");
    QCOMPARE(help->engine().indexWidget()->model()->rowCount(), 1);
    QTest::keyClick(help->keywordField(), Qt::Key_Return);
    QTRY_VERIFY(help->browser()->source().toString().endsWith("/menus.html"));
}

void HelpTest::everyPageIsInTheIndexAndEveryLinkResolves()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QHelpEngine& engine = help->engine();
    waitForIndex();

    std::set<QString> indexed;
    const QStringList keywords = engine.indexModel()->stringList();
    for (const QString& keyword : keywords)
        for (const QHelpLink& link : engine.documentsForKeyword(keyword))
            indexed.insert(link.url.path());

    const QString ns = engine.registeredDocumentations().first();
    const QList<QUrl> pages = engine.files(ns, QString(), "html");
    QVERIFY(pages.size() >= 8);
    const QRegularExpression reference(R"re((?:href|src)="([^"#]+)(?:#[^"]*)?")re");
    int references = 0;
    for (const QUrl& page : pages) {
        QVERIFY2(indexed.count(page.path()), qPrintable("not in the keyword index: " + page.toString()));
        const QString html = QString::fromUtf8(engine.fileData(page));
        QVERIFY(html.contains("<title>"));
        for (const QRegularExpressionMatch& m : reference.globalMatch(html)) {
            const QUrl target = page.resolved(QUrl(m.captured(1)));
            QVERIFY2(!engine.fileData(target).isEmpty(),
                     qPrintable(page.fileName() + " refers to a missing " + m.captured(1)));
            ++references;
        }
    }
    QVERIFY(references > 20);

    // The pictures decode as the pieces do in the game.
    help->browser()->setSource(QUrl(pages.first()).resolved(QUrl("pieces.html")));
    const QVariant picture = help->browser()->loadResource(QTextDocument::ImageResource,
                                                           help->browser()->source().resolved(QUrl("plus_piece.xpm")));
    QImage image;
    QVERIFY(image.loadFromData(picture.toByteArray()));
    QCOMPARE(image.size(), QSize(32, 32));
}

void HelpTest::helpFileNameResolvesOnlyInTheProgramsFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain name") << "Tumblet.hlp" << true;
    QTest::newRow("any case") << "TUMBLET.HLP" << true;
    QTest::newRow("a folder in the name is ignored") << "/nowhere/../etc/Tumblet.hlp" << true;
    QTest::newRow("another file") << "Other.hlp" << false;
    QTest::newRow("empty") << "" << false;
}

void HelpTest::helpFileNameResolvesOnlyInTheProgramsFolders()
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

void HelpTest::missingOrDamagedCollectionSaysSo_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("damaged") << QByteArray("this is not a help collection");
}

void HelpTest::missingOrDamagedCollectionSaysSo()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    if (!contents.isEmpty()) {
        QFile damaged(folder.filePath("tumblet.qhc"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(contents);
    }
    platform_.helpDesk().setCollectionFolders({folder.path()});

    for (QAction* item : {window_->Index, window_->Key_Search, window_->About_Help}) {
        item->trigger();
        HelpWindow* help = helpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->isUsable());
        const QString shown = help->browser()->toPlainText();
        QVERIFY2(shown.contains("Tumblet.hlp") && shown.contains("見つからないか、壊れています"), qPrintable(shown));
    }
    platform_.helpDesk().setCollectionFolders({});
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
