/*
 * Drives the help window as a player does, through the main window's menu items, keys and mouse
 * clicks, and as a screen reader does, through QAccessible and the announcer's messages. Most
 * tests open the game's own collection by way of the help desk. The rest build a small crafted
 * collection in a temporary folder, with links and pictures that lead outside it or are too large,
 * and open it in a HelpWindow of their own. The index and the contents are filled in the
 * background, so tests that depend on them wait for them first.
 */
#include "HelpFiles.h"
#include "TestPlatform.h"
#include "WindowTest.h"
#include "controls/Announcer.h"
#include "controls/PictureBox.h"
#include "help/HelpBrowser.h"
#include "help/HelpWindow.h"
#include "help/PrivateCollection.h"
#include "ui/Form1.h"

#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

// Qt Test runs the private slots as tests in the order declared, with init() and cleanup() around
// each of them and around each data row. The helpers are no slots, and openedInBrowser is a public
// one, so neither is taken for a test.
class HelpTest : public WindowTest {
    Q_OBJECT

private slots:
    void contentsTakeTheArrowsAtOnce();
    void oneClickOpensAContentsEntry();
    void readersMeetAWindowAndHearLinks();
    void onlyBranchesOfTheContentsAreOpen();
    void aReaderMovesThroughThePageLineByLine();
    void aReaderReadsAPageByItsLinesOfText();
    void theTabsPagesLieInNoNamedStack();
    void everyLinkIsToldByTabAndShiftTab();
    void aMissingPageSaysSo();
    void theContentsFollowThePageShown();
    void aPagesPicturesKeepWithinTheirBoundTogether();
    void init();
    void cleanup();

    void contentsItemShowsTheContentsTopic();
    void keywordSearchOpensWithAnEmptyFocusedField();
    void helpOnHelpShowsTheViewersInstructions();
    void aSecondCommandReusesTheWindow();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void theKeywordTabTakesTheTyping();
    void keywordSearchOpenedFirstSaysHowItWorks();
    void readersHearTabsPagesAndKeywords();
    void opensBesideTheBoardOnTheSameScreen_data();
    void opensBesideTheBoardOnTheSameScreen();
    void keywordsLeadToTheirPages_data();
    void keywordsLeadToTheirPages();
    void typingAKeywordAndEnterOpensItsPage();
    void everyPageIsInTheIndexAndEveryLinkResolves();
    void linksOutsideTheCollectionAreRefused_data();
    void linksOutsideTheCollectionAreRefused();
    void webLinksOpenOnlyInTheDesktopsBrowser();
    void embeddedFilesOutsideTheCollectionAreNotRead();
    void picturesLargerThanTheGamesOwnAreNotDecoded();

public slots:
    // Stands in for the desktop's browser.
    void openedInBrowser(const QUrl& url) { browserOpened_ << url; }

private:
    // A collection of its own, with links and embedded files that point outside it.
    QString buildCraftedCollection(QTemporaryDir& folder);
    // Builds it in `folder` and opens it in crafted_, at its contents page.
    void openCraftedCollection(QTemporaryDir& folder);
    // The same, and its page view; nullptr when it could not be opened (the test has failed).
    HelpBrowser* craftedBrowser(QTemporaryDir& folder);
    // Has no parent widget, so it lives until cleanup() or the next openCraftedCollection() resets
    // it.
    std::unique_ptr<HelpWindow> crafted_;
    void clickLink(HelpBrowser* browser, const QString& text);
    // The addresses handed to the desktop while webLinksOpenOnlyInTheDesktopsBrowser has its
    // handlers set; that test empties the list before it starts.
    QList<QUrl> browserOpened_;
    // Asked of the help desk anew at each call, since the window comes with the first help command
    // and goes with the main window.
    HelpWindow* helpWindow() { return platform_.helpDesk().window(); }
    void waitForIndex();
    void waitForContents();
};

void HelpTest::init()
{
    // The settings below are made again for each test, so folders or digests changed by one cannot
    // reach the next.
    openWindow();
    platform_.openRealHelp = true;
    platform_.helpDesk().setCollectionFolders({});
    platform_.helpDesk().setDigests(PrivateCollection::built());
}

void HelpTest::cleanup()
{
    // The crafted window goes first, then the main window, after which the help desk must hold no
    // help window. This runs after a failed test too.
    crafted_.reset();
    closeWindow();
    QVERIFY2(!helpWindow(), "the help window outlived the main window");
}

// Needs an open help window. A failure here returns from the helper alone, and the calling test
// goes on to its own checks.
void HelpTest::waitForIndex()
{
    QHelpIndexModel* model = helpWindow()->engine().indexModel();
    // Not being at work also holds before the work has begun, so the rows are asked for as well.
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCreatingIndex() && model->rowCount() > 0, 10000);
}

void HelpTest::waitForContents()
{
    // Once made, the contents take the keys back; a test that moves them elsewhere waits.
    QHelpContentModel* model = helpWindow()->engine().contentModel();
    QTRY_VERIFY_WITH_TIMEOUT(!model->isCreatingContents() && model->rowCount() > 0, 10000);
    // Runs what was queued when the contents were finished, so that their taking of the focus is
    // over before the caller moves it.
    QApplication::processEvents();
}

void HelpTest::contentsItemShowsTheContentsTopic()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->isUsable());
    // Tab 0 holds the contents and tab 1 the keywords, here and in the tests below.
    QCOMPARE(help->tabs()->currentIndex(), 0);
    QVERIFY(help->browser()->source().toString().endsWith("/index.html"));
    QVERIFY(help->browser()->toPlainText().contains("目次"));
    QVERIFY(help->browser()->toPlainText().contains("遊び方"));
}

// The command must leave the player ready to type: the keyword tab in front, nothing in its field
// and the focus there.
void HelpTest::keywordSearchOpensWithAnEmptyFocusedField()
{
    window_->Key_Search->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->tabs()->currentIndex(), 1);
    QVERIFY(help->keywordField()->text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTRY_COMPARE(QApplication::focusWidget(), help->keywordField());
    // The keyword list is filled in the background, and counting its rows earlier could find none.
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

// The window is hidden and the other command given: the same object must come back, visible and
// turned to the tab that command asks for.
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

void HelpTest::keysCloseTheWindow_data()
{
    // Keys and modifiers travel as int, a type QFETCH knows without registration, and are cast
    // back in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void HelpTest::keysCloseTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    // Keys sent to the window's handle go on to the widget with the focus, so the window has to be
    // active first.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QTest::keyClick(help->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!help->isVisible());
    // Asked again, it comes back as it was.
    window_->Index->trigger();
    // The same pointer shows that the keys only hid the window, and that the next command did not
    // make a second one.
    QCOMPARE(helpWindow(), help);
    QVERIFY(help->isVisible());
}

void HelpTest::theKeywordTabTakesTheTyping()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QCOMPARE(help->tabs()->currentIndex(), 0);
    QTest::keyClick(help->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(help->tabs()->currentIndex(), 1);
    // The tab changes before the focus has to be there; letters typed before it arrives would go
    // elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), help->keywordField());
    for (char c : QByteArray("Pat"))
        QTest::keyClick(help->windowHandle(), c);
    QCOMPARE(help->keywordField()->text(), QString("Pat"));
}

void HelpTest::contentsTakeTheArrowsAtOnce()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QHelpContentWidget* contents = help->engine().contentWidget();
    QTRY_VERIFY_WITH_TIMEOUT(contents->model()->rowCount() > 0, 10000);
    // No click or Tab comes before this: opening the window must itself give the tree the focus
    // and a current entry, or the Down below has nothing to move from.
    QTRY_COMPARE(QApplication::focusWidget(), contents);
    QVERIFY2(contents->currentIndex().isValid(), "no entry shows the focus");
    const QModelIndex first = contents->currentIndex();
    QTest::keyClick(help->windowHandle(), Qt::Key_Down);
    QVERIFY(contents->currentIndex() != first);
    // Ctrl+Tab from the tree, and Ctrl+Shift+Tab back, as the help's page says.
    QTest::keyClick(help->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), help->keywordField());
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so the simulated key
    // carries both.
    QTest::keyClick(help->windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(help->tabs()->currentIndex(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), contents);
}

void HelpTest::oneClickOpensAContentsEntry()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QHelpContentWidget* contents = help->engine().contentWidget();
    QTRY_VERIFY_WITH_TIMEOUT(contents->model()->rowCount() > 0, 10000);
    // The first entry below the top one: another page than the contents shown now.
    const QModelIndex entry = contents->indexBelow(contents->model()->index(0, 0));
    QVERIFY(entry.isValid());
    const QUrl page = help->engine().contentModel()->contentItemAt(entry)->url();
    // Were the entry's page already shown, the last comparison would hold without the click doing
    // anything.
    QVERIFY(page != help->browser()->source());
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the tree widget around it.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
    QTRY_COMPARE(help->browser()->source(), page);
}

void HelpTest::readersMeetAWindowAndHearLinks()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    // The interface must report a plain window, not a dialog, whose contents a reader may treat
    // otherwise.
    QCOMPARE(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
    // The announcer belongs to the help window, so the spy can be attached only after the command.
    // The opening message counts because it is said later, from the event loop.
    QSignalSpy said(help->announcer(), &Announcer::said);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    // Opened, it says where the keys are and the page beside them.
    QTRY_VERIFY(!said.isEmpty());
    waitForContents();
    // Opened the first time, it waits for the contents and the page: the entry and the page
    // are named in the one message.
    QCOMPARE(said.size(), 1);
    // The message has two parts around " ページ ". From "目次 タブ A ページ B", section 1 takes "B", the
    // page's title, and section 0 to 0 takes "目次 タブ A", the tab with its current entry.
    QCOMPARE(said.first().at(0).toString().section(" ページ ", 1), help->browser()->documentTitle());
    const QModelIndex current = help->engine().contentWidget()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(said.first().at(0).toString().section(" ページ ", 0, 0), "目次 タブ " + current.data().toString());
    help->browser()->setFocus(Qt::OtherFocusReason);
    help->browser()->moveCursor(QTextCursor::Start);
    // Drops the opening message, so that what is heard next comes from the Tab key.
    said.clear();
    QTest::keyClick(help->browser(), Qt::Key_Tab);
    QTRY_VERIFY(!said.isEmpty());
    const QString heard = said.last().at(0).toString();
    QVERIFY2(heard.startsWith("リンク ") && heard.size() > 4, qPrintable(heard));
    // "リンク " is four characters long, so mid(4) leaves the link's own words, which must stand on
    // the page.
    QVERIFY(help->browser()->toPlainText().contains(heard.mid(4)));
}

// A reader hears an entry opened only where entries lie below it.
void HelpTest::onlyBranchesOfTheContentsAreOpen()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    waitForContents();
    QHelpContentWidget* contents = help->engine().contentWidget();
    int branches = 0, leaves = 0;
    // indexBelow() walks the rows as shown and passes over the children of a closed branch. A
    // branch wrongly closed is still caught, as its own row is checked before the walk goes on.
    for (QModelIndex index = contents->model()->index(0, 0); index.isValid(); index = contents->indexBelow(index)) {
        const bool branch = contents->model()->hasChildren(index);
        (branch ? branches : leaves) += 1;
        // Holds both ways: a branch must be open, and a leaf must not be marked open although
        // opening it would show nothing.
        QVERIFY2(contents->isExpanded(index) == branch, qPrintable(index.data().toString()));
    }
    // With entries of one kind alone, half of the check above would never have been put to use.
    QVERIFY(branches > 0 && leaves > 0);
}

// With a reader listening, the page takes a caret: Down goes a line further, so the reader
// reads the page line by line; without one the page scrolls as ever.
void HelpTest::aReaderMovesThroughThePageLineByLine()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QTRY_COMPARE(QApplication::activeWindow(), help);
    waitForContents();
    HelpBrowser* page = help->browser();
    page->setFocus(Qt::TabFocusReason);
    // First the case without a reader: the focus alone must not bring the caret.
    QVERIFY(!(page->textInteractionFlags() & Qt::TextSelectableByKeyboard));
    // The page takes up the caret when it gains the focus. Setting the focus on a widget that has
    // it sends no event, so it is taken away before the reader is switched on.
    page->clearFocus();
    QAccessible::setActive(true);
    page->setFocus(Qt::TabFocusReason);
    QVERIFY(page->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    page->moveCursor(QTextCursor::Start);
    const int top = page->textCursor().blockNumber();
    QTest::keyClick(page, Qt::Key_Down);
    // A first paragraph that wraps keeps the caret in its block but moves it along, so either a
    // later block or a later position counts as a line down.
    QVERIFY2(page->textCursor().blockNumber() > top || page->textCursor().position() > 0, "Down left the caret at the top");
    // The switch belongs to the whole process, and tests that follow expect no reader.
    QAccessible::setActive(false);
}

// A reader's line is a line of the text, however narrow the window wraps it; the page is
// named by its title and holds no value that would be read whole on entering it.
void HelpTest::aReaderReadsAPageByItsLinesOfText()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isUsable());
    help->showKeywordSearch(QString());
    HelpBrowser* page = help->browser();
    page->setSource(help->pageFor("contents").resolved(QUrl("play.html")));
    QTRY_VERIFY(!page->documentTitle().isEmpty());
    // Half the width makes paragraphs wrap, without which a line of the text and a line on the
    // screen would be the same thing.
    help->resize(help->width() / 2, help->height());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(page);
    QVERIFY(read && read->textInterface());
    QCOMPARE(read->text(QAccessible::Name), page->documentTitle());
    QCOMPARE(read->text(QAccessible::Value), QString());
    QAccessibleTextInterface* text = read->textInterface();
    int wrapped = 0;
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        int start = -1, end = -1;
        // Asks from the middle of the paragraph, where the two kinds of line differ. For a block
        // at 40 of length 101, the offset is 90; wrapped every 30 characters, the screen line
        // there starts at 70, but the answer must start at 40.
        const QString line = text->textAtOffset(block.position() + block.length() / 2, QAccessible::LineBoundary, &start, &end);
        // The line given may carry its closing line break, which the block's text does not have,
        // so only what comes before it is compared.
        QCOMPARE(line.section('\n', 0, 0), block.text());
        QCOMPARE(start, block.position());
        wrapped += block.layout() && block.layout()->lineCount() > 1;
        int runStart = -1, runEnd = -1;
        text->attributes(block.position(), &runStart, &runEnd);
        // One position less is allowed at the end for the line break: a line from 40 to 141 needs
        // a run that starts at 40 or before and ends at 140 or after.
        QVERIFY2(runStart <= start && runEnd >= end - 1, "the attribute run does not cover the line, and readers cut the line at it");
    }
    QVERIFY2(wrapped > 0, "no paragraph wrapped in the narrow window: the test shows nothing");
}

void HelpTest::readersHearTabsPagesAndKeywords()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QTRY_COMPARE(QApplication::activeWindow(), help);
    waitForIndex();
    waitForContents();
    // Attached after both waits, when the window has settled, so that the steps below are heard
    // apart from its opening.
    QSignalSpy said(help->announcer(), &Announcer::said);
    // The last message of the next five seconds after `act`, or nothing.
    const auto heardAfter = [&](const std::function<void()>& act) {
        // Cleared before the action, not after it, as a message may be said while the action still
        // runs.
        said.clear();
        act();
        (void)QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000);
        // Lets a message that follows closely on the first come in too. The last one is returned,
        // so where a step says two, the checks below see the later.
        QApplication::processEvents();
        return said.isEmpty() ? QString() : said.last().at(0).toString();
    };
    // Ctrl+Tab to the keywords and back to the contents, named with its current entry.
    QCOMPARE(heardAfter([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }),
             QString("キーワード タブ"));
    // There are two tabs, so the second Ctrl+Tab goes round past the last one to the contents.
    const QString back = heardAfter([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); });
    const QModelIndex current = help->engine().contentWidget()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(back, "目次 タブ " + current.data().toString());
    // Back into the tree from the page, it names its current entry again.
    QHelpContentWidget* contents = help->engine().contentWidget();
    // The focus goes to the page first, because the tree has it already and would notice nothing.
    // The page's own message, if it has one, comes before the tree's and is not the one returned.
    QCOMPARE(heardAfter([&] { help->browser()->setFocus(); contents->setFocus(Qt::BacktabFocusReason); }),
             "目次 タブ " + current.data().toString());
    // Return on a contents entry opens its page, said with its title.
    contents->setCurrentIndex(contents->indexBelow(current));
    const QString opened = heardAfter([&] { QTest::keyClick(contents, Qt::Key_Return); });
    QCOMPARE(opened, "ページ " + help->browser()->documentTitle());
    QVERIFY(!help->browser()->documentTitle().isEmpty());
    // Typing a keyword (Japanese comes in whole from the input method) says how many entries
    // are left, and the first; Return opens its page.
    help->tabs()->setCurrentIndex(1);
    const QString narrowed = heardAfter([&] { help->keywordField()->insert("設定"); });
    // The message gives the number of keywords left, then "件" and the first of them. The number
    // itself is not checked, so a keyword added to the help does not break the test.
    QVERIFY2(narrowed.startsWith("キーワード ") && narrowed.contains("件 設定"), qPrintable(narrowed));
    // Tab into the list: its entry is heard.
    QCOMPARE(heardAfter([&] { QTest::keyClick(help->keywordField(), Qt::Key_Tab); }),
             "キーワード " + help->engine().indexWidget()->model()->index(0, 0).data().toString());
    // The Tab above moved the focus into the list; Return is tried from the field, where a player
    // types.
    help->keywordField()->setFocus();
    const QString keywordPage = heardAfter([&] { QTest::keyClick(help->keywordField(), Qt::Key_Return); });
    QCOMPARE(keywordPage, "ページ " + help->browser()->documentTitle());
    QVERIFY(help->browser()->source().path().endsWith("/settings.html"));
}

// Opened by the search with no page shown before, the window must not stay blank: it shows the
// part of its own instructions that explains keywords.
void HelpTest::keywordSearchOpenedFirstSaysHowItWorks()
{
    window_->Key_Search->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help->browser()->source().path().endsWith("/helpwindow.html"));
    QCOMPARE(help->browser()->source().fragment(), QString("keyword"));
    QVERIFY(help->browser()->toPlainText().contains("キーワードで探す"));
    QCOMPARE(help->tabs()->currentIndex(), 1);
}

void HelpTest::opensBesideTheBoardOnTheSameScreen_data()
{
    // Where the main window stands, as fractions of the room the screen leaves it.
    QTest::addColumn<QPointF>("at");
    QTest::newRow("top left") << QPointF(0, 0);
    QTest::newRow("bottom left") << QPointF(0, 1);
    QTest::newRow("bottom right") << QPointF(1, 1);
    QTest::newRow("middle") << QPointF(0.5, 0.5);
}

void HelpTest::opensBesideTheBoardOnTheSameScreen()
{
    QFETCH(QPointF, at);
    const QRect room = window_->screen()->availableGeometry();
    const QSize outer = window_->frameGeometry().size();
    // The fraction is taken of the space left over, not of the screen, so the window stays whole
    // on it at 0 and at 1. With 1920 pixels of room and a window 400 wide, 0.5 puts it 760 from
    // the left.
    window_->move(room.left() + int(at.x() * (room.width() - outer.width())),
                  room.top() + int(at.y() * (room.height() - outer.height())));
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect screen = window_->screen()->availableGeometry();
    // The board's place in screen coordinates, the same ones frameGeometry() uses, so that the two
    // rectangles can be compared.
    const QRect board(window_->Picture1->mapToGlobal(QPoint(0, 0)), window_->Picture1->size());
    const QRect placed = help->frameGeometry();
    // The frame is measured with its title bar, which has to be within reach on the screen too.
    QVERIFY2(screen.contains(placed), qPrintable(QString("help at %1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                     .arg(placed.width()).arg(placed.height())));
    QVERIFY2(!placed.intersects(board), "the help window covers the board");
    QCOMPARE(help->screen(), window_->screen());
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
    // With two pages under one keyword the player would be asked to choose, so a keyword listed in
    // this table must lead to a single page.
    QCOMPARE(links.size(), 1);
    // The slash before the name makes it the whole file name: a page called "replay.html" would
    // not pass for "play.html".
    QVERIFY2(links.first().url.path().endsWith("/" + page), qPrintable(links.first().url.toString()));
}

void HelpTest::typingAKeywordAndEnterOpensItsPage()
{
    window_->Key_Search->trigger();
    HelpWindow* help = helpWindow();
    waitForIndex();
    // Japanese arrives through the input method as committed text.
    help->keywordField()->insert("ギブ");
    // One row left means that Return has a single keyword to open, so the page below follows from
    // the typing alone.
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

    // Gathers pages by path, without the fragment, so a keyword that leads to a section of a page
    // counts for the page.
    std::set<QString> indexed;
    const QStringList keywords = engine.indexModel()->stringList();
    for (const QString& keyword : keywords)
        for (const QHelpLink& link : engine.documentsForKeyword(keyword))
            indexed.insert(link.url.path());

    const QString ns = engine.registeredDocumentations().first();
    const QList<QUrl> pages = engine.files(ns, QString(), "html");
    // The loops below pass on an empty list, so a collection that lists few pages or none fails
    // here, as too few links fail after them.
    QVERIFY(pages.size() >= 8);
    // Captures the address without its fragment: href="settings.html#size" gives "settings.html".
    // A link within the page such as href="#top" does not match, as a character other than # must
    // come first.
    const QRegularExpression reference(R"re((?:href|src)="([^"#]+)(?:#[^"]*)?")re");
    int references = 0;
    for (const QUrl& page : pages) {
        QVERIFY2(indexed.count(page.path()), qPrintable("not in the keyword index: " + page.toString()));
        const QString html = QString::fromUtf8(engine.fileData(page));
        QVERIFY(html.contains("<title>"));
        for (const QRegularExpressionMatch& m : reference.globalMatch(html)) {
            // Resolved against the page that holds it, as the viewer does, so a relative address
            // is looked up within the collection.
            const QUrl target = page.resolved(QUrl(m.captured(1)));
            // The engine gives empty data for a file it does not hold, which is how a dead link or
            // a missing picture shows.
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
    const QImage image = picture.value<QImage>();
    QCOMPARE(image.size(), QSize(32, 32));
    // A picture that cannot be had comes as a placeholder image and not as null, so the result is
    // compared with that as well.
    QVERIFY(image != HelpBrowser::missingPicture());
}


// Writes the pages, the pictures and two project files into `folder` and runs Qt's help generator
// on them. Returns the path of the collection made, or an empty string when the generator fails or
// takes longer than 30 seconds.
QString HelpTest::buildCraftedCollection(QTemporaryDir& folder)
{
    // This folder lies beside the pages, but its files are not listed in crafted.qhp, so a viewer
    // could get them from the disk alone.
    const QString outside = folder.filePath("outside");
    QDir().mkpath(outside);
    // Pure red is used nowhere else in the crafted pages, so a single pixel of it or red text
    // gives away that a planted file was read.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(outside + "/planted.png");
    writeFile(outside + "/planted.css", "body { color: #ff0000; }");
    // A picture of a few kilobytes stored that decodes to 64 MB.
    QImage huge(3000, 3000, QImage::Format_RGB32);
    huge.fill(Qt::blue);
    huge.save(folder.filePath("huge.png"));
    // A picture within the bound alone; five of them pass a page's bound together.
    QImage large(1000, 1000, QImage::Format_RGB32);
    large.fill(Qt::green);
    large.save(folder.filePath("large.png"));
    // One file under five addresses, large.png?v=1 to large.png?v=5, so that the page asks for
    // five pictures while the collection stores one.
    QString fivePictures;
    for (int i = 1; i <= 5; ++i)
        fivePictures += QString("<img src=\"large.png?v=%1\"> ").arg(i);
    writeFile(folder.filePath("pictures.html"),
              ("<html><head><title>pictures</title></head><body><p>" + fivePictures + "</p></body></html>").toUtf8());
    const QString planted = QUrl::fromLocalFile(outside).toString();
    // %1 becomes the outside folder as a file: address and %2 the same folder as a plain path.
    // Giving both to one arg() call fills them in a single pass, so a % in the folder's name is
    // not taken for a marker.
    writeFile(folder.filePath("start.html"), QString(R"(<html><head><title>start</title>
<link rel="stylesheet" href="%1/planted.css"></head><body>
<p><img src="%1/planted.png"> <img src="qrc:/pictures/plus_piece.xpm"></p>
<p><img src="%2/planted.png"> <img src="outside/planted.png"> <img src="../outside/planted.png"></p>
<p><a href="missing.html">missing link</a></p>
<p><a href="file:///etc/passwd">passwd link</a></p>
<p><a href="qrc:/pictures/plus_piece.xpm">resource link</a></p>
<p><a href="qthelp://org.elsewhere.help/doc/page.html">other collection link</a></p>
<p><a href="mailto:someone@example.org">mail link</a></p>
<p><a href="https://example.org/tumblet?a=1&amp;b=2">web link</a></p>
<p><a href="tumblet-help:open-in-browser">planted open link</a></p>
<p><a href="second.html">second link</a></p>
<p><img src="huge.png"> <img src="huge.png?v=2"> <img src="huge.png?v=3"></p>
</body></html>)").arg(planted, outside).toUtf8());
    writeFile(folder.filePath("second.html"), "<html><head><title>second</title></head><body><p>the second page</p></body></html>");
    // The keyword's id "contents" is what ties start.html to the window's contents page:
    // showContents() ends up there. The files listed at the end are all that goes into the
    // collection.
    writeFile(folder.filePath("crafted.qhp"), R"(<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0"><namespace>org.crafted.help</namespace><virtualFolder>doc</virtualFolder>
<filterSection><toc><section title="start" ref="start.html"/></toc>
<keywords><keyword name="start" id="contents" ref="start.html"/></keywords>
<files><file>start.html</file><file>second.html</file><file>pictures.html</file><file>huge.png</file><file>large.png</file></files></filterSection></QtHelpProject>)");
    // Has the generator make crafted.qch from the pages project and register it in the collection,
    // so that one run writes both files.
    writeFile(folder.filePath("crafted.qhcp"), R"(<?xml version="1.0" encoding="UTF-8"?>
<QHelpCollectionProject version="1.0"><docFiles><generate><file><input>crafted.qhp</input>
<output>crafted.qch</output></file></generate><register><file>crafted.qch</file></register></docFiles>
</QHelpCollectionProject>)");
    QProcess generator;
    // The project files name their inputs and outputs without a folder, so the generator has to
    // run where they lie.
    generator.setWorkingDirectory(folder.path());
    generator.start(TUMBLET_QHELPGENERATOR, {"crafted.qhcp", "-o", "crafted.qhc", "-s"});
    // A generator that could not be started counts as not finished, so it takes this way out too.
    if (!generator.waitForFinished(30000) || generator.exitCode() != 0)
        return {};
    return folder.filePath("crafted.qhc");
}

HelpBrowser* HelpTest::craftedBrowser(QTemporaryDir& folder)
{
    openCraftedCollection(folder);
    // A failed QVERIFY returns only from the function it stands in. The test's state is therefore
    // asked here, and callers stop at nullptr instead of using a window that did not open.
    return QTest::currentTestFailed() ? nullptr : crafted_->browser();
}

void HelpTest::openCraftedCollection(QTemporaryDir& folder)
{
    // Lets go of an earlier crafted window before the files of the next collection are written.
    crafted_.reset();
    const QString collection = buildCraftedCollection(folder);
    QVERIFY2(!collection.isEmpty(), "the help generator failed");
    // Made directly and not through the help desk, whose digests are those of the game's own
    // collection and would turn this one away.
    crafted_ = std::make_unique<HelpWindow>(collection, "Crafted.hlp", nullptr);
    QVERIFY(crafted_->isUsable());
    crafted_->show();
    crafted_->showContents();
}

// Clicks the first place on the page where `text` stands, so the words of a link must not occur
// earlier in plain text. Nothing here scrolls: the link has to be in view.
void HelpTest::clickLink(HelpBrowser* browser, const QString& text)
{
    const QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable("no link " + text + " on the page"));
    QTextCursor inside(browser->document());
    // One character into the found text, so that the point clicked lies within the link and not on
    // its edge, where the character before could be hit.
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

void HelpTest::linksOutsideTheCollectionAreRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    // One row for each kind of address that is neither in the collection nor on the web; the web
    // has its own test below.
    QTest::newRow("a local file") << "passwd link" << "file:///etc/passwd";
    QTest::newRow("the program's resources") << "resource link" << "qrc:/pictures/plus_piece.xpm";
    QTest::newRow("another collection") << "other collection link" << "qthelp://org.elsewhere.help/doc/page.html";
    QTest::newRow("mail") << "mail link" << "mailto:someone@example.org";
}

void HelpTest::linksOutsideTheCollectionAreRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, address);
    QTemporaryDir folder;
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;
    const QUrl start = browser->source();
    QVERIFY(start.toString().endsWith("/start.html"));

    clickLink(browser, link);
    // The page view keeps the address it refused, which tells a refusal from a click that missed
    // the link.
    QCOMPARE(browser->refusedUrl(), QUrl(address));
    const QString shown = browser->toPlainText();
    QVERIFY2(shown.contains("このリンクは開けません") && shown.contains(QUrl(address).toDisplayString()), qPrintable(shown));
    // "root:" is how an entry of /etc/passwd begins: had the file been shown in place of the
    // refusal, it would be found here.
    QVERIFY(!shown.contains("root:"));
    // The offer to open an address in the browser is made for web links, and must not appear for
    // these.
    QVERIFY(!shown.contains("ブラウザーで開く"));
    // The page with the link is still where the history stands, one click away.
    QCOMPARE(browser->source(), start);
    clickLink(browser, "元のページに戻る");
    QVERIFY(browser->toPlainText().contains("passwd link"));
    // Back on the page, the refusal is forgotten, so the next link starts afresh.
    QVERIFY(browser->refusedUrl().isEmpty());
    // A page of the collection itself opens.
    clickLink(browser, "second link");
    // The opposite case: without it, a viewer that refused all links would pass.
    QVERIFY(browser->source().toString().endsWith("/second.html"));
    QVERIFY(browser->toPlainText().contains("the second page"));
}

void HelpTest::webLinksOpenOnlyInTheDesktopsBrowser()
{
    QTemporaryDir folder;
    browserOpened_.clear();
    // Addresses of these two schemes now come to openedInBrowser() instead of the desktop. The
    // slot is found by its name, given as text, so the two have to be renamed together.
    QDesktopServices::setUrlHandler("https", this, "openedInBrowser");
    QDesktopServices::setUrlHandler("tumblet-help", this, "openedInBrowser");
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;

    // A page's own "open" link does nothing: only the refusal page offers one.
    clickLink(browser, "planted open link");
    QVERIFY(browserOpened_.isEmpty());
    // The page with the links is still shown, so the planted link led neither to the browser nor
    // to a page of refusal.
    QVERIFY(browser->toPlainText().contains("passwd link"));

    clickLink(browser, "web link");
    const QString shown = browser->toPlainText();
    QVERIFY2(shown.contains("インターネット上のページ") && shown.contains("https://example.org/tumblet?a=1&b=2"),
             qPrintable(shown));
    // The refusal page names the address but must not open it by itself; that waits for the click
    // below.
    QVERIFY(browserOpened_.isEmpty());
    clickLink(browser, "ブラウザーで開く");
    // The handlers are taken away before the last comparison, which returns at once if it fails
    // and would leave them set for later tests.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("tumblet-help");
    // Exactly one address, with its query whole: the &amp; of the page has become a plain & and
    // nothing was lost on the way through the refusal page.
    QCOMPARE(browserOpened_, (QList<QUrl>{QUrl("https://example.org/tumblet?a=1&b=2")}));
}

void HelpTest::embeddedFilesOutsideTheCollectionAreNotRead()
{
    QTemporaryDir folder;
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;
    // The page itself has to be there, or the empty answers below would prove nothing.
    QVERIFY(browser->toPlainText().contains("passwd link"));

    const QString planted = QUrl::fromLocalFile(folder.filePath("outside")).toString();
    const std::pair<int, QUrl> embedded[] = {
        {QTextDocument::StyleSheetResource, QUrl(planted + "/planted.css")},
        {QTextDocument::ImageResource, QUrl(planted + "/planted.png")},
        {QTextDocument::ImageResource, QUrl("qrc:/pictures/plus_piece.xpm")},
        {QTextDocument::HtmlResource, QUrl("file:///etc/passwd")},
    };
    for (const auto& [type, url] : embedded) {
        // What the page got when it was laid out, and what asking again gives.
        // Pictures come as the placeholder, anything else as nothing.
        const QVariant loaded = browser->document()->resource(type, url);
        const QVariant again = browser->loadResource(type, url);
        // A picture is compared with the placeholder, as an empty answer would not tell whether
        // the page has something to draw in its place.
        if (type == QTextDocument::ImageResource) {
            QCOMPARE(loaded.value<QImage>(), HelpBrowser::missingPicture());
            QCOMPARE(again.value<QImage>(), HelpBrowser::missingPicture());
        } else {
            QVERIFY2(loaded.toByteArray().isEmpty(), qPrintable(url.toString()));
            QVERIFY2(again.toByteArray().isEmpty(), qPrintable(url.toString()));
        }
    }
    // The planted stylesheet did not colour the text.
    QTextCursor text = browser->document()->find("passwd link");
    // The planted stylesheet sets red for the body, which this ordinary text would inherit; a
    // link's own colour may differ from it in any case, so the pixels are searched as well.
    QVERIFY(text.charFormat().foreground().color() != QColor(255, 0, 0));
    // Pictures named by a plain path, absolute or relative, are not read from the disk either:
    // the page shows no red of the planted picture, and each asks for the placeholder.
    const QImage shown = browser->viewport()->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixelColor(x, y) != QColor(255, 0, 0), "a planted picture was drawn");
    for (const QString& path : {folder.filePath("outside/planted.png"), QString("outside/planted.png")})
        QCOMPARE(browser->loadResource(QTextDocument::ImageResource, QUrl(path)).value<QImage>(),
                 HelpBrowser::missingPicture());
}

void HelpTest::picturesLargerThanTheGamesOwnAreNotDecoded()
{
    QTemporaryDir folder;
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;
    // Each address, the same picture under another query included, gets the placeholder.
    for (const QString& query : {QString(), QString("?v=2"), QString("?v=3")}) {
        // The page asks under the address as written, "huge.png?v=2", while loadResource() is
        // given the full one, resolved against the page. Both ways must end at the placeholder.
        const QUrl url(browser->source().resolved(QUrl("huge.png" + query)));
        QCOMPARE(browser->document()->resource(QTextDocument::ImageResource, QUrl("huge.png" + query)).value<QImage>(),
                 HelpBrowser::missingPicture());
        QCOMPARE(browser->loadResource(QTextDocument::ImageResource, url).value<QImage>(), HelpBrowser::missingPicture());
    }
}

// A page's pictures keep within their bound together: four of a million pixels are shown,
// the fifth gets the placeholder.
void HelpTest::aPagesPicturesKeepWithinTheirBoundTogether()
{
    QTemporaryDir folder;
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;
    browser->setSource(browser->source().resolved(QUrl("pictures.html")));
    // The pictures are asked for once the new page is in place; before that, the document is still
    // the start page.
    QTRY_COMPARE(browser->documentTitle(), QString("pictures"));
    for (int i = 1; i <= 5; ++i) {
        const QImage shown = browser->document()->resource(QTextDocument::ImageResource, QUrl(QString("large.png?v=%1").arg(i))).value<QImage>();
        // The bound is used up in the order of the page: pictures 1 to 4 make four million pixels
        // and come in full size, and picture 5 would bring it to five million.
        QVERIFY2(i <= 4 ? shown.size() == QSize(1000, 1000) : shown == HelpBrowser::missingPicture(),
                 qPrintable(QString("picture %1 of the page shown at %2 x %3").arg(i).arg(shown.width()).arg(shown.height())));
    }
}

// The contents tree marks the page shown when a link on a page was followed, by the mouse or
// by the keys; the keys stay on the page, where the player reads on.
void HelpTest::theContentsFollowThePageShown()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isUsable());
    waitForContents();
    // Follows a link on the page itself, so the tree learns of the new page from the page view and
    // not from a click of its own.
    clickLink(help->browser(), "解き方のこつ");
    QTRY_VERIFY(help->browser()->source().toString().endsWith("tips.html"));
    QHelpContentWidget* contents = help->engine().contentWidget();
    QHelpContentItem* marked = help->engine().contentModel()->contentItemAt(contents->currentIndex());
    // contentItemAt() may give no entry when the tree has no current one, so the pointer is
    // checked before its address.
    QVERIFY2(marked && marked->url().toString().endsWith("tips.html"),
             qPrintable(marked ? marked->url().toString() : QString("no entry")));

    HelpBrowser* page = help->browser();
    QApplication::setActiveWindow(help);
    page->setFocus(Qt::TabFocusReason);
    QVERIFY(page->hasFocus());
    // Tab goes to a link and Return follows it. Which link that is does not matter here, only that
    // the page changes from this one.
    const QUrl before = page->source();
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    QTRY_VERIFY(page->source() != before);
    // Marking the entry in the tree could draw the focus there a little later, so what is queued
    // runs before the focus is checked.
    QApplication::processEvents();
    QVERIFY2(page->hasFocus(), qPrintable(QString("after a link followed by the keys the focus is on %1")
                                              .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")));
    marked = help->engine().contentModel()->contentItemAt(contents->currentIndex());
    // A link may lead to a section of a page where the entry names the page alone, so both are
    // compared without their fragments.
    QVERIFY(marked && marked->url().adjusted(QUrl::RemoveFragment) == page->source().adjusted(QUrl::RemoveFragment));
}

// Each stop of the window is told as what it is: the stack Qt keeps the tabs' pages in is a
// nameless group a reader passes over, not a "layered pane" said as each tab is entered.
void HelpTest::theTabsPagesLieInNoNamedStack()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help);
    // The name is the one Qt itself gives to the stack inside a QTabWidget. Should Qt change it,
    // the check below stops the test before the null pointer is used.
    auto* stack = help->findChild<QStackedWidget*>("qt_tabwidget_stackedwidget");
    QVERIFY(stack);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(stack);
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::Grouping);
    QCOMPARE(told->text(QAccessible::Name), QString());
    // Passing over the group must not hide what lies in it: the pages of both tabs are still its
    // children.
    QVERIFY(told->childCount() >= 2);
}

// Tab and Shift+Tab each tell the link they reach, and leave the page past its last or its first.
void HelpTest::everyLinkIsToldByTabAndShiftTab()
{
    window_->Index->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isUsable());
    waitForContents();
    HelpBrowser* page = help->browser();
    page->setSource(page->source().resolved(QUrl("play.html")));
    QTRY_VERIFY(page->source().toString().endsWith("play.html"));
    // The links of play.html in the order they stand on the page; a link added or moved there has
    // to be entered here too.
    const QStringList links = {"目次", "キャラクタと反転ポイント", "解き方のこつ"};
    QApplication::setActiveWindow(help);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        page->setFocus(Qt::OtherFocusReason);
        // Both rounds begin at the top with no link chosen. From there Tab goes to the first link
        // and Shift+Tab round to the last, which is why the second round expects the list
        // reversed.
        page->moveCursor(QTextCursor::Start);
        QVERIFY(page->hasFocus());
        QSignalSpy told(page, &HelpBrowser::linkFocused);
        QStringList heard;
        // Stops early if the focus leaves the page, so the comparison then shows which links were
        // not reached.
        for (int i = 0; i < links.size() && page->hasFocus(); ++i) {
            QTest::keyClick(page, key);
            // Takes one message away for each key, and a key that brought none is noted as
            // "nothing". A key that told two links would leave one over, to be found below.
            heard << (told.isEmpty() ? QString("nothing") : told.takeFirst().first().toString());
        }
        QStringList expected = links;
        if (key == Qt::Key_Backtab)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(heard, expected);
        // One key more, past the last link of the round: the focus must go on to another widget,
        // and no link may be told, so that the keyboard is not caught in the page.
        QTest::keyClick(page, key);
        QVERIFY2(!page->hasFocus(), qPrintable(QString("%1 past the last link stays on the page").arg(key == Qt::Key_Tab ? "Tab" : "Shift+Tab")));
        QVERIFY(told.isEmpty());
    }
}

// The link leads into the collection, to a page it does not hold. That is told apart from a
// refused link: the text says the page was not found, names it and offers the way back.
void HelpTest::aMissingPageSaysSo()
{
    QTemporaryDir folder;
    HelpBrowser* browser = craftedBrowser(folder);
    if (!browser)
        return;
    const QUrl start = browser->source();
    clickLink(browser, "missing link");
    QTRY_VERIFY2(browser->toPlainText().contains("ページが見つかりません"), qPrintable(browser->toPlainText()));
    QVERIFY(browser->toPlainText().contains("missing.html"));
    clickLink(browser, "元のページに戻る");
    QTRY_COMPARE(browser->source(), start);
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
