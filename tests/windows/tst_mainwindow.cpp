/*
 * Checks the main window from outside: state after start-up, layout figures in twips, where clicks
 * land, the target patterns and the pixels of the piece pictures. Tests work on window_ and on the
 * game state reached through state(), and most call fixture_.layOut(size, pattern) first to put
 * the board and target in a known position. Piece positions are read from the state as sets of
 * cell indices, while WindowProbe::viewsProblem checks the widgets and yields an empty string when
 * it finds nothing to report. Tests that need moves to count set Mode to ModePlay themselves
 * before clicking.
 */
#include "SizeRows.h"
#include "TestPlatform.h"
#include "WindowProbe.h"
#include "WindowTest.h"
#include "controls/CaptionFrame.h"
#include "controls/Fonts.h"
#include "controls/LineControl.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/PiecePictures.h"
#include "controls/ShapeControl.h"
#include "controls/Twips.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "startup/ProgramSetup.h"
#include "ui/Form1.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <set>

using CellSet = std::set<int>;
// Qt Test keeps table values in QVariant, so CellSet must be a declared metatype before addColumn
// and QFETCH can use it. Cells are numbered row by row from 0, so the centre is 4 at 3x3 and 12 at
// 5x5.
Q_DECLARE_METATYPE(CellSet)

class MainWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpState();
    void layoutFigures_data();
    void layoutFigures();
    void legendDoesNotDependOnTheBoard();
    void clicksReachThePictureInFront_data();
    void clicksReachThePictureInFront();
    void targetViewTakesNoClicks();
    void everyTargetIsShownAsTheTableSays();
    void initOnAnUnchangedSizeLaysTheTargetAgain();
    void picturesAreDrawnByWholePixels_data();
    void picturesAreDrawnByWholePixels();

private:
    CellSet diagonalCells() const;

};

// Runs once before the other tests, and a failure here stops them all. Every twips figure below
// assumes 15 twips to a pixel, so that is checked first.
void MainWindowTest::initTestCase()
{
    setUpProgram();
    QCOMPARE(Twips::perPixelX(), 15);
}

// Collects the diagonal pieces from the state, not from the widgets. The set is ordered, so
// results compare equal whatever order the cells were flipped in.
CellSet MainWindowTest::diagonalCells() const
{
    CellSet cells;
    // Only the first SizeX * SizeY entries of Board belong to the current size.
    for (int i = 0; i < state().SizeX * state().SizeY; ++i)
        if (state().Board[i] == CellDiag)
            cells.insert(i);
    return cells;
}

void MainWindowTest::startUpState()
{
    Form1& w = *window_;
    QCOMPARE(w.windowTitle(), QString("Tumblet"));
    // The casts give both operands of QCOMPARE the same type as the 16-bit state fields.
    QCOMPARE(state().SizeX, int16_t(3));
    QCOMPARE(state().SizeY, int16_t(3));
    QCOMPARE(state().Pattern, int16_t(0));
    QCOMPARE(state().Mode, ModeIdle);
    QCOMPARE(state().Count, int16_t(0));
    QVERIFY(diagonalCells().empty());
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(w.Label2->text(), QString());
    QVERIFY(w.Start->isEnabled());
    QVERIFY(!w.RePlay->isEnabled());
    QVERIFY(!w.GiveUp->isEnabled());
    QVERIFY(w.SetA->isEnabled());
    QCOMPARE(w.Label1[0]->text(), QString("回数："));
    QCOMPARE(w.Label1[1]->text(), QString("完成図"));
    QCOMPARE(w.Label3[1]->text(), QString("の部分が反転します。"));
    // Frame height: the menu bar above the client area.
    QCOMPARE(state().FrameH, int16_t(w.menuBar()->height() * 15));

    // Clicking before a deal changes nothing.
    WindowProbe::clickCell(w, 4);
    QVERIFY(diagonalCells().empty());
    QCOMPARE(w.Label2->text(), QString());
}

void MainWindowTest::layoutFigures_data()
{
    addSizeRows();
}

void MainWindowTest::layoutFigures()
{
    QFETCH(int, size);
    fixture_.layOut(size, 0);
    Form1& w = *window_;

    QCOMPARE(state().PitchX, int16_t(540));
    QCOMPARE(state().PitchY, int16_t(540));
    // At size 3 this is 3 * 540 + 60 = 1680 twips, or 112 pixels, which agrees with 3 * 36 + 4 in
    // the pixel check below.
    const int picture = size * 540 + 60;
    QCOMPARE(Twips::of(w.Picture1).size(), QSize(picture, picture));
    QCOMPARE(Twips::of(w.Picture2).size(), QSize(picture, picture));
    QCOMPARE(w.Picture1->size(), QSize(size * 36 + 4, size * 36 + 4));

    const QRect board = Twips::of(w.Frame3);
    QCOMPARE(board.topLeft(), QPoint(108, 108));
    QCOMPARE(board.width(), picture + 72 + 200);
    QCOMPARE(board.height(), picture + 252 + 200);

    const QRect target = Twips::of(w.Frame2);
    QCOMPARE(target.left(), board.left() + board.width() + 200);
    QCOMPARE(target.top(), board.top());
    QCOMPARE(target.width(), picture + 144 + 200);
    QCOMPARE(target.height(), picture + 936 + 200);

    const QRect legend = Twips::of(w.Frame1);
    QCOMPARE(legend.left(), board.left());
    QCOMPARE(legend.top(), target.top() + target.height() + 200);

    // The width holds two views, hence two pitches (1080) per column; the 1444 gathers the fixed
    // margins. At size 3 that is 4684 / 15 = 312.27, rounded to 312 pixels.
    QCOMPARE(w.width(), qRound((1444 + 1080 * size) / 15.0));
    QCOMPARE(w.centralWidget()->height(), qRound((legend.top() + legend.height() + 200) / 15.0));
    QCOMPARE(Twips::of(w.Line1).width(), Twips::of(&w).width());
    QCOMPARE(Twips::of(w.Line2).width(), target.width());
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

void MainWindowTest::legendDoesNotDependOnTheBoard()
{
    Form1& w = *window_;
    // Size and top must be read before layOut(5, 0) moves the legend. Two more rows of 540 twips
    // push it down by 1080 without resizing it.
    const QSize legend = Twips::of(w.Frame1).size();
    const int topAt3 = Twips::of(w.Frame1).top();
    fixture_.layOut(5, 0);
    QCOMPARE(Twips::of(w.Frame1).size(), legend);
    QCOMPARE(Twips::of(w.Frame1).top(), topAt3 + 2 * 540);
    // The legend's grid: squares one pixel larger than the pitch, the piece in the middle.
    QCOMPARE(Twips::of(w.Shape1[0]), QRect(540, 0, 555, 555));
    QCOMPARE(Twips::of(w.Shape1[7]), QRect(1080, 1080, 555, 555));
    // Three pitches plus one pixel: 3 * 540 + 15 = 1635.
    QCOMPARE(Twips::of(w.Picture3[0]).size(), QSize(1635, 1635));
    QCOMPARE(Twips::of(w.Picture3[1]).left(), 144 + 1635 + 100);
    QCOMPARE(Twips::of(w.Image3[1]).topLeft(), QPoint(540, 540));
    QCOMPARE(Twips::of(w.Picture3[1]).top(), Twips::of(w.Picture3[0]).top());

    // The two text rows: 100 twips below the boxes, then 50 below the first row.
    const QRect box = Twips::of(w.Picture3[0]);
    const QRect headline = Twips::of(w.Label3[0]);
    QCOMPARE(headline.topLeft(), QPoint(216, box.top() + box.height() + 100));
    const int secondRow = headline.top() + headline.height() + 50;
    // Pairs of label index and left edge, listed from left to right. The indices do not follow
    // that order: Label3[1] stands last, which is why it closes the frame below.
    const std::pair<int, int> lefts[] = {{2, 180}, {4, 576}, {3, 720}, {1, 1152}};
    for (const auto& [k, left] : lefts)
        QCOMPARE(Twips::of(w.Label3[k]).topLeft(), QPoint(left, secondRow));
    // The frame closes 150 twips right of the second box and 100 below the second row.
    const QRect second = Twips::of(w.Picture3[1]);
    const QRect lastLabel = Twips::of(w.Label3[1]);
    QCOMPARE(Twips::of(w.Frame1).size(), QSize(second.left() + second.width() + 150,
                                               lastLabel.top() + lastLabel.height() + 100));
    QCOMPARE(w.Frame1->size(), QSize(Twips::toPixelsX(second.left() + second.width() + 150),
                                     Twips::toPixelsY(lastLabel.top() + lastLabel.height() + 100)));
}

void MainWindowTest::clicksReachThePictureInFront_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<CellSet>("afterFirst");
    QTest::addColumn<CellSet>("afterSecond");

    // The second click lands on a cell the first one turned into a diagonal piece.
    QTest::newRow("3x3 centre, then top edge") << 3 << 4 << 1 << CellSet{1, 3, 5, 7} << CellSet{1, 7};
    // Neighbours off the board are skipped: 0 flips only 1 and 4, then 1 flips 4 back and turns 6.
    QTest::newRow("4x4 corner, then top edge") << 4 << 0 << 1 << CellSet{1, 4} << CellSet{1, 6};
    // Cell 7 has all four diagonal neighbours: 11 and 13 turn back, 1 and 3 become diagonal.
    QTest::newRow("5x5 centre, then above it") << 5 << 12 << 7 << CellSet{7, 11, 13, 17} << CellSet{1, 3, 7, 17};
}

void MainWindowTest::clicksReachThePictureInFront()
{
    QFETCH(int, size);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(CellSet, afterFirst);
    QFETCH(CellSet, afterSecond);

    fixture_.layOut(size, 0);
    // Play mode is set directly because a deal would change the pieces; the expected sets need a
    // board of plus pieces only.
    state().Mode = ModePlay;
    Form1& w = *window_;

    WindowProbe::clickCell(w, first);
    QCOMPARE(diagonalCells(), afterFirst);
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(w.Label2->text(), QString(" 1 "));

    WindowProbe::clickCell(w, second);
    QCOMPARE(diagonalCells(), afterSecond);
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(w.Label2->text(), QString(" 2 "));
}

void MainWindowTest::targetViewTakesNoClicks()
{
    Form1& w = *window_;
    state().Mode = ModePlay;
    QWidget* area = w.Picture2->client();
    const QPoint centre = WindowProbe::cellCentre(4);
    // QTest delivers a click straight to the widget it is given, so the client area and the
    // picture lying over it are clicked separately, the second time in the picture's own
    // coordinates.
    QTest::mouseClick(area, Qt::LeftButton, {}, centre);
    if (QWidget* picture = area->childAt(centre))
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->mapFrom(area, centre));
    QVERIFY(diagonalCells().empty());
    QCOMPARE(state().Count, int16_t(0));
}

void MainWindowTest::everyTargetIsShownAsTheTableSays()
{
    for (int size = MinSize; size <= MaxSize; ++size) {
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern) {
            fixture_.layOut(size, pattern);
            QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
        }
    }
    // Pattern4 at 3x3: the plus sign, on the board and in the target view.
    fixture_.layOut(3, 3);
    // Patterns count from 0, so index 3 is Pattern4. The board is checked by its values, the
    // target view by which picture is found at each cell.
    QCOMPARE(diagonalCells(), (CellSet{1, 3, 4, 5, 7}));
    for (int cell : {1, 3, 4, 5, 7})
        QCOMPARE(WindowProbe::pictureAt(*window_, false, cell), window_->Image5[cell]);
}

void MainWindowTest::initOnAnUnchangedSizeLaysTheTargetAgain()
{
    Form1& w = *window_;
    state().Mode = ModePlay;
    WindowProbe::clickCell(w, 4);
    // Without a changed board beforehand, the empty check after Init() would prove nothing.
    QVERIFY(!diagonalCells().empty());
    w.Init();
    QVERIFY(diagonalCells().empty());
    QCOMPARE(state().Mode, ModeIdle);
    // Init() lays the board again and ends play, but the count label keeps the text of the last
    // move.
    QCOMPARE(w.Label2->text(), QString(" 1 "));
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

void MainWindowTest::picturesAreDrawnByWholePixels_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("3x") << 3;
}

void MainWindowTest::picturesAreDrawnByWholePixels()
{
    QFETCH(int, ratio);
    const std::pair<PieceImage*, const QPixmap*> pieces[] = {{window_->Image1[0], &PiecePictures::plus()},
                                                             {window_->Image2[0], &PiecePictures::diagonal()}};
    for (const auto& [image, picture] : pieces) {
        // The image has Side * ratio device pixels, and with its device pixel ratio set the
        // control still draws in Side logical units. The red fill exposes pixels left unpainted.
        QImage drawn(PieceImage::Side * ratio, PieceImage::Side * ratio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::red);
        image->render(&drawn);
        const QImage source = picture->toImage();
        QCOMPARE(source.size(), QSize(32, 32));
        // Each source pixel must fill a solid block of ratio by ratio device pixels, shifted by
        // the one-pixel border. At ratio 2, source pixel (0, 0) covers device pixels 2 and 3 both
        // ways, so smoothed scaling would fail.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                for (int dy = 0; dy < ratio; ++dy)
                    for (int dx = 0; dx < ratio; ++dx)
                        QCOMPARE(drawn.pixel((1 + x) * ratio + dx, (1 + y) * ratio + dy), source.pixel(x, y));
        // The fixed border around the picture.
        QCOMPARE(drawn.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(drawn.pixel(drawn.width() - 1, drawn.height() / 2), qRgb(0, 0, 0));
    }
    // The loop compares each control with its own source, so it would also pass if both sources
    // were the same picture.
    QVERIFY(PiecePictures::plus().toImage() != PiecePictures::diagonal().toImage());
}

// Supplies main() with the application object that widgets need. The moc include follows because a
// Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
