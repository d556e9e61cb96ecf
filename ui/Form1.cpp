#include "Form1.h"

#include "Announcer.h"
#include "CaptionFrame.h"
#include "ChosenChildrenAccessible.h"
#include "Fonts.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "GridAccessible.h"
#include "GameState.h"
#include "HeldCloseKeyGuard.h"
#include "HintTables.h"
#include "CellAccessible.h"
#include "TargetPatterns.h"
#include "LineControl.h"
#include "ListenerMessages.h"
#include "MessageBoxStyle.h"
#include "PictureBox.h"
#include "PieceImage.h"
#include "PieceGrid.h"
#include "ReaderEvents.h"
#include "PiecePictures.h"
#include "Platform.h"
#include "ProgramNames.h"
#include "ShapeControl.h"
#include "Twips.h"
#include "Zoom.h"
#include "WindowLossWatch.h"
#include "WinHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QToolTip>
#include <utility>

namespace {
// Cells are 36 pixels apart: the 34-pixel picture with its border and a 2-pixel gap.
constexpr int CellPitchPixels = 36;
// The board and target boxes reach 4 pixels past their last cell's pitch: the 2-pixel sunken
// border on each side.
constexpr int BoxBorderPixels = 2 * PictureBox::BorderWidth;

const QColor Green(0, 128, 0);
const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor LegendOlive(192, 192, 0);
const QColor DarkGrey(64, 64, 64);

const char* const HelpFile = ProgramNames::HelpFile;
const char* const ProgramName = ProgramNames::Title;

QLabel* makeLabel(const QString& text, const QString& objectName, int index, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setProperty("index", index);
    return label;
}

void setTextColours(QLabel* label, const QColor& text, const QColor& background = QColor())
{
    QString style = QString("color: %1;").arg(text.name());
    if (background.isValid())
        style += QString(" background-color: %1;").arg(background.name());
    label->setStyleSheet(style);
}

PieceImage* makePiece(const QPixmap& picture, const QString& objectName, int index, QWidget* parent)
{
    auto* image = new PieceImage(picture, parent);
    image->setObjectName(objectName);
    image->setProperty("index", index);
    return image;
}
} // namespace

Form1::Form1(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), game_(*this, platform.random())
{
    setObjectName("Form1");
    setWindowTitle(ProgramName);
    setWindowIcon(PiecePictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildClientArea();
    buildKeyboardAccess();
    Twips::placeWindow(this, 312, 672, 0, 0);
    lossWatch_ = std::make_unique<WindowLossWatch>(*this, [this] { platform_.endProgram(); });
    heldCloseKey_ = new HeldCloseKeyGuard(*this, this);
    // Load
    Init0();
    Init();
}

void Form1::buildKeyboardAccess()
{
    board_ = new PieceGrid(Picture1, Image1, Image2, true, "盤", this);
    target_ = new PieceGrid(Picture2, Image4, Image5, false, "完成図", this);
    GridAccessible::attach(board_);
    GridAccessible::attach(target_);
    ReaderEvents::watch(board_);
    announcer_ = new Announcer(client_);
    describeForReaders();
    hints_ = new HintTables(this);
    connect(board_, &PieceGrid::hintAsked, this, &Form1::giveHint);
    connect(board_, &PieceGrid::differingAsked, this, &Form1::tellDiffering);
    connect(board_, &PieceGrid::targetAsked, this, &Form1::tellTargetPiece);
    connect(hints_, &HintTables::ready, this, &Form1::hintTableReady);
    Picture1->setFocus();
    // The counter is read with its caption: "回数 3".
    Label1[0]->setBuddy(Label2);
    nameCounter();
    // F10 opens the first menu, as on the rest of the desktop; Alt alone highlights the bar.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &Form1::openMenusByKeyboard);
    qApp->installEventFilter(this);
}

void Form1::openMenusByKeyboard()
{
    menuBar()->setActiveAction(Game->menuAction());
    Game->setActiveAction(Start);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && barItemKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool Form1::barItemKey(int key)
{
    // Moving along the bar from an open menu onto 設定, an item with no menu of its own,
    // leaves it highlighted with no menu open and the keys elsewhere; they are taken here, so
    // the bar goes on working as it does from a tap of Alt.
    QMenuBar* bar = menuBar();
    QAction* item = bar->activeAction();
    if (!item || item->menu() || bar->hasFocus() || QApplication::activePopupWidget())
        return false;
    const QList<QAction*> items = bar->actions();
    const int at = int(items.indexOf(item));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        bar->setActiveAction(nullptr);
        item->trigger();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        QAction* next = items.at((at + (key == Qt::Key_Left ? items.size() - 1 : 1)) % items.size());
        bar->setActiveAction(next);
        if (next->menu() && !next->menu()->actions().isEmpty())
            next->menu()->setActiveAction(next->menu()->actions().first());
        return true;
    }
    case Qt::Key_Escape:
        bar->setActiveAction(nullptr);
        return true;
    default:
        return true;
    }
}

bool Form1::event(QEvent* event)
{
    // Back from a dialog, a message box or another window, the keys go to the board; the
    // menu bar keeps the focus only while it is in use.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Form1::returnToBoard);
    return QMainWindow::event(event);
}

void Form1::returnToBoard()
{
    if (!isActiveWindow() || QApplication::activePopupWidget() || menuBar()->activeAction())
        return;
    if (!Picture1->hasFocus())
        Picture1->setFocus(Qt::ActiveWindowFocusReason);
}

void Form1::describeForReaders()
{
    using Chosen = ChosenChildrenAccessible;
    // Lines and the legend's squares carry nothing a listener needs: they are left out.
    Chosen::attach(client_, QAccessible::Client, {Frame3, Frame2, Frame1, announcer_});
    Chosen::attach(Frame2, QAccessible::Grouping, {Label1[0], Label2, Label1[1], Picture2});
    // The legend as the eye reads it: the two pictures, the first line, then the second line
    // from left to right.
    Chosen::attach(Frame1, QAccessible::Grouping,
                   {Picture3[0], Picture3[1], Label3[0], Label3[2], Label3[4], Label3[3], Label3[1]});
    for (PictureBox* box : Picture3)
        Chosen::attach(box, QAccessible::Graphic, {});
}

Form1::~Form1()
{
    // The grids watch the board's widgets; they go first, before those widgets are torn down.
    ReaderEvents::forget(board_);
    delete board_;
    delete target_;
}

Form2* Form1::aboutBox() const
{
    return form2_;
}

void Form1::buildClientArea()
{
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, Green);
    client_->setPalette(palette);
    setCentralWidget(client_);

    buildBoardFrame(client_);
    buildTargetFrame(client_);
    buildLegend(client_);
    Line1 = new LineControl(Qt::black, 2, client_);
    Line1->setObjectName("Line1");
}

void Form1::buildBoardFrame(QWidget* client)
{
    Frame3 = new CaptionFrame("Good Luck !", Teal, Yellow, client);
    Frame3->setObjectName("Frame3");
    Frame3->setFont(Fonts::times(12, true));
    Twips::place(Frame3, 108, 108, 0, 0);
    Picture1 = new PictureBox(Qt::white, true, Frame3);
    Picture1->setObjectName("Picture1");
    Twips::place(Picture1, 72, 252, 0, 0);
    for (int i = 0; i < MaxCells; ++i) {
        Image1[i] = makePiece(PiecePictures::plus(), "Image1", i, Picture1->client());
        Image2[i] = makePiece(PiecePictures::diagonal(), "Image2", i, Picture1->client());
        connect(Image1[i], &PieceImage::clicked, this, [this, i] {
            if (acceptsCommands())
                game_.plusMove(i);
        });
        connect(Image2[i], &PieceImage::clicked, this, [this, i] {
            if (acceptsCommands())
                game_.diagMove(i);
        });
    }
}

void Form1::buildTargetFrame(QWidget* client)
{
    Frame2 = new CaptionFrame(QString(), Qt::black, Qt::white, client);
    Frame2->setObjectName("Frame2");
    Twips::place(Frame2, 0, 108, 0, 0);
    Label1[0] = makeLabel("回数：", "Label1", 0, Frame2);
    setTextColours(Label1[0], Qt::white);
    Twips::place(Label1[0], 180, 216, 480, 228);
    Label2 = makeLabel(QString(), "Label2", 0, Frame2);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextColours(Label2, Qt::black, QColor(192, 192, 192));
    Label2->setMinimumHeight(QFontMetrics(Label2->font()).height() + 2 * Label2->frameWidth());
    Twips::placeSizedToContents(Label2, 792, 216);
    Line2 = new LineControl(Qt::white, 2, Frame2);
    Line2->setObjectName("Line2");
    Label1[1] = makeLabel("完成図", "Label1", 1, Frame2);
    setTextColours(Label1[1], Qt::white);
    Twips::place(Label1[1], 144, 612, 660, 228);
    Picture2 = new PictureBox(Qt::white, true, Frame2);
    Picture2->setObjectName("Picture2");
    Twips::place(Picture2, 144, 936, 0, 0);
    for (int i = 0; i < MaxCells; ++i) {
        Image4[i] = makePiece(PiecePictures::plus(), "Image4", i, Picture2->client());
        Image5[i] = makePiece(PiecePictures::diagonal(), "Image5", i, Picture2->client());
    }
    // The target is only to look at.
    Picture2->client()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Form1::buildLegend(QWidget* client)
{
    Frame1 = new CaptionFrame("反転ポイント", LegendOlive, Qt::black, client);
    Frame1->setObjectName("Frame1");
    // Init0 sizes it and Init moves it below the board.
    Twips::place(Frame1, 0, 0, 0, 0);
    const QColor boxColours[2] = {Teal, Green};
    const QPixmap* pictures[2] = {&PiecePictures::plus(), &PiecePictures::diagonal()};
    for (int k = 0; k < 2; ++k) {
        Picture3[k] = new PictureBox(boxColours[k], false, Frame1);
        Picture3[k]->setObjectName("Picture3");
        Picture3[k]->setProperty("index", k);
        Image3[k] = makePiece(*pictures[k], "Image3", k, Picture3[k]->client());
        Image3[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Picture3[0]->setAccessibleName("キャラクタは上下左右の水色のマスを反転");
    Picture3[1]->setAccessibleName("コマは斜めの黄色のマスを反転");
    Twips::place(Picture3[0], 144, 252, 0, 0);
    // Init0 puts the second box beside the first.
    Twips::place(Picture3[1], 0, 0, 0, 0);
    for (int k = 0; k < 8; ++k) {
        Shape1[k] = new ShapeControl(ShapeControl::Kind::FilledSquare, k < 4 ? Cyan : Yellow, 1,
                                     Picture3[k < 4 ? 0 : 1]->client());
        Shape1[k]->setObjectName("Shape1");
        Shape1[k]->setProperty("index", k);
    }
    const char* texts[5] = {"それぞれのキャラクタについて", "の部分が反転します。", "水色", "黄色", "と"};
    for (int k = 0; k < 5; ++k)
        Label3[k] = makeLabel(QString::fromUtf8(texts[k]), "Label3", k, Frame1);
    for (int k : {2, 3})
        Label3[k]->setFont(Fonts::gothic(9, true));
    setTextColours(Label3[2], Cyan, DarkGrey);
    setTextColours(Label3[3], Yellow, DarkGrey);
    for (int k : {0, 1, 4})
        setTextColours(Label3[k], Qt::black);
}

void Form1::buildMenus()
{
    Game = menuBar()->addMenu("ゲーム");
    Game->setObjectName("Game");
    Start = Game->addAction("スタート", this, command([this] { game_.deal(); }));
    RePlay = Game->addAction("リプレイ", this, command([this] { game_.replay(); }));
    GiveUp = Game->addAction("ギブアップ", this, command([this] { game_.giveUp(); }));
    Dummy = Game->addSeparator();
    Fin = Game->addAction("終了", this, command([this] { commandExit(); }));
    SetA = menuBar()->addAction("設定", this, command([this] { commandSettings(); }));
    Help = menuBar()->addMenu("ヘルプ");
    Help->setObjectName("Help");
    Index = Help->addAction("目次", this, command([this] { commandHelp(HELP_CONTENTS); }));
    Key_Search = Help->addAction("キーワードで検索", this, command([this] { commandHelp(HELP_PARTIALKEY); }));
    Dummy2 = Help->addSeparator();
    About_Help = Help->addAction("HELPについて", this, command([this] { commandHelp(HELP_HELPONHELP); }));
    Info = Help->addAction("バージョン情報", this, command([this] { commandAbout(); }));
    const std::pair<QAction*, const char*> names[] = {
        {Start, "Start"}, {RePlay, "RePlay"}, {GiveUp, "GiveUp"}, {Dummy, "Dummy"}, {Fin, "Fin"},
        {SetA, "SetA"}, {Index, "Index"}, {Key_Search, "Key_Search"}, {Dummy2, "Dummy2"},
        {About_Help, "About_Help"}, {Info, "Info"}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
    Game->menuAction()->setObjectName("GameMenu");
    Help->menuAction()->setObjectName("HelpMenu");
    RePlay->setEnabled(false);
    GiveUp->setEnabled(false);
}

bool Form1::acceptsCommands() const
{
    // While a message box or the settings dialog waits for its answer, nothing starts: a
    // click, a key or a reader's action that got through then would play behind the box or
    // open a second one over it. Once the program has ended, nothing starts at all.
    return modalsOpen_ == 0 && !platform_.programEnded();
}

std::function<void()> Form1::command(std::function<void()> run)
{
    return [this, run = std::move(run)] {
        if (acceptsCommands())
            run();
    };
}

void Form1::Init0()
{
    GameState& g = state();
    const int tppX = Twips::perPixelX();
    const int tppY = Twips::perPixelY();
    g.PitchX = static_cast<int16_t>(tppX * Zoom::pixels(CellPitchPixels));
    g.PitchY = static_cast<int16_t>(tppY * Zoom::pixels(CellPitchPixels));
    g.setSize(3);
    placeLegend();
    form4_ = new Form4(this);
    g.FrameH = static_cast<int16_t>(form4_->outerHeight() * tppY);
}

void Form1::placeLegend()
{
    const GameState& g = state();
    const int px = g.PitchX;
    const int py = g.PitchY;
    const QPoint squares[8] = {{px, 0}, {0, py}, {2 * px, py}, {px, 2 * py},
                               {0, 0}, {2 * px, 0}, {0, 2 * py}, {2 * px, 2 * py}};
    for (int k = 0; k < 8; ++k)
        Twips::place(Shape1[k], squares[k].x(), squares[k].y(), px + Twips::perPixelX(), py + Twips::perPixelY());
    for (int k = 0; k < 2; ++k) {
        Twips::place(Image3[k], px, py, PieceImage::side() * Twips::perPixelX(), PieceImage::side() * Twips::perPixelY());
        Image3[k]->raise();
        const QRect box = Twips::of(Picture3[k]);
        Twips::place(Picture3[k], box.left(), box.top(), 3 * px + Twips::perPixelX(), 3 * py + Twips::perPixelY());
    }
    const QRect first = Twips::of(Picture3[0]);
    Twips::move(Picture3[1], first.left() + first.width() + 100, first.top());

    Twips::placeSizedToContents(Label3[0], 216, first.top() + first.height() + 100);
    const QRect headline = Twips::of(Label3[0]);
    const int secondLine = headline.top() + headline.height() + 50;
    const std::pair<int, int> xs[] = {{2, 180}, {4, 576}, {3, 720}, {1, 1152}};
    for (const auto& [k, left] : xs)
        Twips::placeSizedToContents(Label3[k], left, secondLine);

    const QRect second = Twips::of(Picture3[1]);
    const QRect lastLabel = Twips::of(Label3[1]);
    const QRect frame = Twips::of(Frame1);
    Twips::place(Frame1, frame.left(), frame.top(), second.left() + second.width() + 150,
                 lastLabel.top() + lastLabel.height() + 100);
}

void Form1::Init()
{
    const int n = state().SizeX;
    placeCells(n);
    sizeFramesAndWindow(n);
    Setpattern();
    flippedCells_.clear();
    state().Mode = ModeIdle;
    board_->relaidOut();
    target_->relaidOut();
    // The hint's table for this board is made before the first hint asks for it.
    hints_->prepare(state().SizeX, state().Pattern);
}

void Form1::placeCells(int n)
{
    const GameState& g = state();
    const int side = PieceImage::side() * Twips::perPixelX();
    for (int i = 0; i < MaxCells; ++i) {
        const bool onBoard = i < n * n;
        for (PieceImage* image : {Image1[i], Image2[i], Image4[i], Image5[i]}) {
            image->setVisible(onBoard);
            if (onBoard)
                Twips::place(image, (i % g.SizeX) * g.PitchX, (i / g.SizeY) * g.PitchY, side, side);
        }
    }
}

void Form1::sizeFramesAndWindow(int n)
{
    const GameState& g = state();
    const QRect lastCell = Twips::of(Image1[n * n - 1]);
    const int pictureWidth = lastCell.left() + g.PitchX + BoxBorderPixels * Twips::perPixelX();
    const int pictureHeight = lastCell.top() + g.PitchY + BoxBorderPixels * Twips::perPixelY();
    Twips::resize(Picture1, pictureWidth, pictureHeight);
    Twips::resize(Picture2, pictureWidth, pictureHeight);

    const QRect p1 = Twips::of(Picture1);
    Twips::resize(Frame3, p1.left() + p1.width() + 200, p1.top() + p1.height() + 200);
    const QRect board = Twips::of(Frame3);
    const QRect p2 = Twips::of(Picture2);
    Twips::place(Frame2, board.left() + board.width() + 200, board.top(), p2.left() + p2.width() + 200,
                 p2.top() + p2.height() + 200);
    const QRect target = Twips::of(Frame2);
    Twips::move(Frame1, board.left(), target.top() + target.height() + 200);

    const QRect legend = Twips::of(Frame1);
    const int outerWidth = target.left() + target.width() + 400;
    const int outerHeight = legend.top() + legend.height() + 200 + g.FrameH;
    // Only the size: the player may have moved the window since it first opened.
    Twips::resizeWindow(this, outerWidth, outerHeight);

    Twips::place(Line1, 0, 0, outerWidth, Line1->lineWidth() * Twips::perPixelY());
    Twips::place(Line2, 0, 540, target.width(), Line2->lineWidth() * Twips::perPixelY());
}

void Form1::Setpattern()
{
    game_.Setpattern();
}

void Form1::showBoardPiece(int cell, int16_t value)
{
    (value == CellPlus ? Image1 : Image2)[cell]->raise();
    board_->pieceShown(cell);
    if (state().Mode == ModePlay)
        flippedCells_.push_back(cell);
}

void Form1::showTargetPiece(int cell, int16_t value)
{
    (value == CellPlus ? Image4 : Image5)[cell]->raise();
    target_->pieceShown(cell);
}

void Form1::setCounter(const std::string& text)
{
    Label2->setText(QString::fromStdString(text));
    // A deal's own moves count too; the reader hears the count once play begins.
    if (state().Mode != ModeAuto)
        nameCounter();
    const QRect r = Twips::of(Label2);
    Twips::placeSizedToContents(Label2, r.left(), r.top());
}

void Form1::nameCounter()
{
    // Before the first deal the counter shows nothing, which is a count of none.
    const QString shown = Label2->text().trimmed();
    Label2->setAccessibleName("回数 " + (shown.isEmpty() ? QStringLiteral("0") : shown));
}

void Form1::enableMenuItem(MenuItem item, bool enabled)
{
    switch (item) {
    case MenuItem::RePlay: RePlay->setEnabled(enabled); break;
    case MenuItem::GiveUp: GiveUp->setEnabled(enabled); break;
    case MenuItem::SetA: SetA->setEnabled(enabled); break;
    }
}

Form2* Form1::ensureAboutBox()
{
    if (!form2_) {
        form2_ = new Form2(this);
        connect(form2_, &Form2::unloaded, this, [this] { form2_ = nullptr; });
    }
    return form2_;
}

void Form1::clearStrip()
{
    ensureAboutBox()->clearStrip();
}

void Form1::printOnStrip(const std::string& item)
{
    ensureAboutBox()->printOnStrip(QString::fromStdString(item));
}

int Form1::messageBox(const std::string& title, const std::string& text, int style)
{
    // A box asked after the end would open a loop of its own that nothing ends: it is
    // answered as if closed unanswered, and never shown.
    if (platform_.programEnded())
        return MessageBoxStyle::row(style).dismissed;
    ++modalsOpen_;
    const int answer = platform_.messageBox(this, title, text, style);
    --modalsOpen_;
    return answer;
}

bool Form1::pumpEvents()
{
    platform_.pumpEvents();
    return !platform_.programEnded();
}

void Form1::report(Report what, int)
{
    const int count = state().Count;
    const std::vector<int> flippedCells = std::exchange(flippedCells_, {});
    switch (what) {
    case Report::Dealt:
        hints_->prepare(state().SizeX, state().Pattern);
        board_->dealEnded();
        nameCounter();
        announcer_->say(ListenerMessages::dealt(count, int(differingCells().size())));
        break;
    case Report::Moved:
        announcer_->say(ListenerMessages::moved(flippedCells, state().SizeX, count, int(differingCells().size())));
        break;
    case Report::GaveUp:
        board_->dealEnded();
        announcer_->say(ListenerMessages::gaveUp());
        break;
    case Report::NotInPlay:
        announcer_->say(ListenerMessages::notInPlay());
        break;
    }
}

void Form1::giveHint()
{
    const GameState& g = state();
    if (!acceptsCommands())
        return;
    if (g.Mode != ModePlay) {
        announcer_->say(ListenerMessages::notInPlay());
        return;
    }
    const Solver* table = hints_->tableFor(g.SizeX, g.Pattern);
    // Asked again while it waits, it says nothing more: the hint follows once.
    if (!table && !hintWaiting_)
        announcer_->say(ListenerMessages::hintComing());
    hintWaiting_ = table == nullptr;
    if (!table)
        return;
    const PackedBoard board = packBoard(g.Board, g.SizeX * g.SizeY);
    const int cell = table->bestMove(board);
    if (cell < 0)
        return;
    // One message says the cell with its piece: the cursor moves without a word of its own,
    // which the message would cut off.
    board_->placeCursor(cell, false);
    const bool plus = g.Board[cell] == CellPlus;
    const int movesLeft = table->distance(board);
    announcer_->say(ListenerMessages::hint(cell, g.SizeX, plus, CellAccessible::matchesTarget(cell, plus), movesLeft));
    showHintTip(movesLeft);
}

void Form1::showHintTip(int movesLeft)
{
    // Beside the ring, for the eye; it goes with the next key or click.
    const QRect ring = board_->cursorRing();
    const QPoint at = Picture1->mapToGlobal(ring.bottomRight());
    QToolTip::showText(at, QString("あと %1 手").arg(movesLeft), Picture1, ring.adjusted(-4, -4, 4, 4), 4000);
}

void Form1::tellDiffering()
{
    if (acceptsCommands())
        announcer_->say(ListenerMessages::differing(differingCells(), state().SizeX));
}

void Form1::tellTargetPiece()
{
    if (!acceptsCommands())
        return;
    const int cell = board_->cursor();
    announcer_->say(ListenerMessages::targetPiece(cell, state().SizeX, CellAccessible::matchesTarget(cell, true)));
}

void Form1::hintTableReady()
{
    // The hint asked for while the table was made, for the board as it is now.
    if (hintWaiting_)
        giveHint();
}

std::string Form1::exitQuestion()
{
    return std::string(ProgramName) + "を終了します。";
}

void Form1::commandExit()
{
    if (messageBox(ProgramName, exitQuestion(), StyleOkCancelInformation) == AnswerOk)
        platform_.endProgram();
}

void Form1::commandSettings()
{
    {
        // Closing unloads the dialog: this block ends it before the command goes on to lay
        // the window out for what was chosen.
        Form3 dialog(this, [this] { Init(); });
        ++modalsOpen_;
        dialog.exec();
        --modalsOpen_;
    }
    if (platform_.programEnded())
        return;
    Init();
    game_.forgetRecordedDeal();
    // A closed tool window hands the activation back to no one: the board takes it.
    activateWindow();
    Picture1->setFocus(Qt::ActiveWindowFocusReason);
}

void Form1::commandHelp(uint32_t command)
{
    static const char emptyKeyword[] = "";
    const uintptr_t data = command == HELP_PARTIALKEY ? reinterpret_cast<uintptr_t>(emptyKeyword) : 0;
    platform_.WinHelpA(this, HelpFile, command, data);
}

void Form1::commandAbout()
{
    Form2* about = ensureAboutBox();
    about->show();
    about->raise();
    about->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous() && heldCloseKey_->isRepeatOfAnotherClose()) {
        event->ignore();
        return;
    }
    event->accept();
    platform_.endProgram();
}
