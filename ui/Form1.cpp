/*
 * Turns menu commands and clicks on the pieces into calls on the game core, and carries out what
 * the core asks for through the display overrides: raising pieces, writing the counter, enabling
 * menu items, showing boxes and speaking reports. Menu commands and board clicks pass through
 * guard_, which refuses them while a box or the settings dialog is open and once the program has
 * ended. The layout code and the grids work from the core's state, reached through state(). Init0
 * runs once, at the end of construction; Init runs after it and again before, during and after the
 * settings dialog.
 */
#include "Form1.h"

#include "Form4.h"
#include "MainLayout.h"
#include "MenuBarKeys.h"
#include "ReaderTree.h"
#include "board/BoardKeys.h"
#include "board/BoardTeller.h"
#include "board/PieceGrid.h"
#include "controls/Announcer.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/PiecePictures.h"
#include "controls/Twips.h"
#include "core/GameState.h"
#include "core/GameTexts.h"
#include "core/ProgramNames.h"
#include "core/TargetPatterns.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "platform/MessageBoxStyle.h"
#include "platform/Platform.h"
#include "platform/WinHelp.h"
#include "windowguards/HeldCloseKeyGuard.h"
#include "windowguards/WindowLossWatch.h"
#include "words/ListenerMessages.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <utility>

namespace {
const char* const HelpFile = ProgramNames::HelpFile;
const char* const ProgramName = ProgramNames::Title;
} // namespace

// The order matters: the menus and controls must be built before the connect calls use their
// pointers, the grids before the reader tree and the teller that take them, and all of it before
// Init, which uses the grids and the teller.
Form1::Form1(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), game_(*this, platform.random()), guard_(platform)
{
    setObjectName("Form1");
    setWindowTitle(ProgramName);
    setWindowIcon(PiecePictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MainMenus::build(menuBar());
    connectCommands();
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    MainControls::build(client_);
    connectBoardClicks();

    board_ = new PieceGrid(Picture1, Image1, Image2, true, "盤", this);
    target_ = new PieceGrid(Picture2, Image4, Image5, false, "完成図", this);
    announcer_ = new Announcer(client_);
    ReaderTree::describe(client_, *this, board_, target_, announcer_);
    teller_ = new BoardTeller(board_, announcer_, [this] { return guard_.accepts(); }, this);
    connectSettingsKey();
    new MenuBarKeys(*this, Game, Start, Picture1, [this](QAction* item, QAction* menuItem) { tellBarItem(item, menuItem); });
    Picture1->setFocus();

    Twips::placeWindow(this, 312, 672, 0, 0);
    lossWatch_ = std::make_unique<WindowLossWatch>(*this, [this] { platform_.endProgram(); });
    heldCloseKey_ = new HeldCloseKeyGuard(*this, platform_, this);
    // Load
    Init0();
    Init();
}

Form1::~Form1()
{
    // The grids watch the board's widgets; they go first, before those widgets are torn down.
    ReaderTree::forget(board_);
    // A QObject deleted by hand leaves its parent's child list, so the window's own teardown does
    // not delete the grids a second time.
    delete board_;
    delete target_;
}

void Form1::connectCommands()
{
    const std::pair<QAction*, std::function<void()>> commands[] = {
        {Start, [this] { game_.deal(); }},
        {RePlay, [this] { game_.replay(); }},
        {GiveUp, [this] { game_.giveUp(); }},
        {Fin, [this] { commandExit(); }},
        {SetA, [this] { commandSettings(); }},
        {Index, [this] { commandHelp(HELP_CONTENTS); }},
        {Key_Search, [this] { commandHelp(HELP_PARTIALKEY); }},
        {About_Help, [this] { commandHelp(HELP_HELPONHELP); }},
        {Info, [this] { commandAbout(); }},
    };
    // The guard is asked each time the item is triggered, not when it is connected. The table is
    // local, so each wrapper has to hold its own copy of the function.
    for (const auto& [item, run] : commands)
        connect(item, &QAction::triggered, this, guard_.command(run));
    refuseMenusWhileABoxWaits();
}

void Form1::connectSettingsKey()
{
    // S on the board opens the settings where the menu item would, and tells why not in play.
    connect(board_->keys(), &BoardKeys::settingsAsked, this, [this] {
        if (!guard_.accepts())
            return;
        // Triggering a disabled QAction does nothing and says nothing, so the refusal has to be
        // spoken from here.
        if (SetA->isEnabled())
            SetA->trigger();
        else
            announcer_->say(ListenerMessages::settingsRefused());
    });
}

void Form1::refuseMenusWhileABoxWaits()
{
    // A screen reader's "show menu" reaches the bar past a modal box; the menu it opens is
    // closed again as the box's own loop runs, and the bar left as it was.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        // aboutToShow arrives before the menu is visible, when hiding it would have no effect; the
        // zero timer puts the hiding off until the menu is up. With the menu as its context, the
        // timer's call is dropped if the menu is destroyed first.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            if (guard_.accepts())
                return;
            QTimer::singleShot(0, menu, [this, menu] {
                menu->hide();
                menuBar()->setActiveAction(nullptr);
            });
        });
    }
}

void Form1::tellBarItem(QAction* item, QAction* menuItem)
{
    announcer_->say(item == SetA ? ListenerMessages::settingsCommand(SetA->isEnabled())
                                 : ListenerMessages::menuNamed(item->text(), menuItem ? menuItem->text() : QString()));
}

void Form1::connectBoardClicks()
{
    // Mouse, keys and a reader's press all arrive as a click on the piece in front.
    for (int i = 0; i < MaxCells; ++i) {
        // Every cell up to MaxCells is connected once, whatever the board size, so Init never
        // reconnects. The piece clicked decides the kind of move: Image1 plays a plus move, Image2
        // a diagonal one.
        connect(Image1[i], &PieceImage::clicked, this, guard_.command([this, i] { game_.plusMove(i); }));
        connect(Image2[i], &PieceImage::clicked, this, guard_.command([this, i] { game_.diagMove(i); }));
    }
}

Form2* Form1::aboutBox() const
{
    return form2_;
}

void Form1::Init0()
{
    GameState& g = state();
    MainLayout::setCellPitch(g);
    // A first size has to stand before the legend is placed and Init lays out the window, as both
    // work from this state.
    g.setSize(3);
    MainLayout::placeLegend(*this, g);
    form4_ = new Form4(this);
    // FrameH is in twips: at 15 twips to the pixel, a height of 22 pixels gives 330. The value
    // must fit 16 bits, which at that scale allows up to 2184 pixels.
    g.FrameH = static_cast<int16_t>(form4_->outerHeight() * Twips::perPixelY());
}

void Form1::Init()
{
    // The grids are told only after the controls have their new places and the board shows the
    // target again; the teller is then prepared for the size and pattern now in force.
    MainLayout::layOutForSize(*this, *this, state());
    game_.resetToTarget();
    board_->relaidOut();
    target_->relaidOut();
    teller_->prepare(state().SizeX, state().Pattern);
}

void Form1::showBoardPiece(int cell, int16_t value)
{
    (value == CellPlus ? Image1 : Image2)[cell]->raise();
    // Both pieces of a cell stay in place one above the other, and raising one covers its twin.
    // The grid is told after the raise, when the new piece is already in front.
    board_->pieceShown(cell);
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
        ReaderTree::nameCounter(Label2);
    // The label keeps its top left corner and takes the size of its new text, so going from 9 to
    // 10 widens it to the right.
    const QRect r = Twips::of(Label2);
    Twips::placeSizedToContents(Label2, r.left(), r.top());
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
        // Clearing the pointer on unloaded does not wait for the box's deletion, so the next
        // caller gets a new box and not one that is going away.
        connect(form2_, &Form2::unloaded, this, [this] { form2_ = nullptr; });
    }
    return form2_;
}

void Form1::clearStrip()
{
    // Makes the about box if there is none but does not show it, so the strip can be written while
    // the box stays hidden.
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
    // Counted as open until the answer is returned, so commands arriving through the box's own
    // event loop are refused.
    CommandGuard::Modal open(guard_);
    return platform_.messageBox(this, title, text, style);
}

bool Form1::pumpEvents()
{
    platform_.pumpEvents();
    // Asked after the events have run, since one of them may have ended the program; false tells
    // the caller so.
    return !platform_.programEnded();
}

void Form1::dealEnded()
{
    teller_->prepare(state().SizeX, state().Pattern);
    board_->dealEnded();
    // setCounter leaves the name alone during a deal, so the final count is given to the reader
    // here.
    ReaderTree::nameCounter(Label2);
}

void Form1::report(const News& news)
{
    switch (news.what) {
    case Report::Dealt:
        announcer_->say(ListenerMessages::dealt(news.count, news.differing, state().SizeX));
        break;
    case Report::Moved:
        // A move reports only how many cells still differ, while a deal passes on the whole list.
        announcer_->say(ListenerMessages::moved(news.flipped, state().SizeX, news.count, int(news.differing.size())));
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

void Form1::commandExit()
{
    if (messageBox(GameTexts::boxTitle(), GameTexts::exitQuestion(), StyleOkCancelInformation) == AnswerOk)
        platform_.endProgram();
}

void Form1::commandSettings()
{
    {
        // Closing unloads the dialog: this block ends it before the command goes on to lay
        // the window out for what was chosen.
        Form3 dialog(this);
        connect(&dialog, &Form3::chosen, this, &Form1::Init);
        CommandGuard::Modal open(guard_);
        // The board is back at the target before the dialog appears, and each choice lays it out
        // again behind the open dialog.
        Init();
        dialog.exec();
    }
    if (platform_.programEnded())
        return;
    Init();
    // The board has been reset, perhaps at another size, so the deal recorded before no longer
    // belongs to it.
    game_.forgetRecordedDeal();
    // A closed tool window hands the activation back to no one: the board takes it.
    activateWindow();
    Picture1->setFocus(Qt::ActiveWindowFocusReason);
}

void Form1::commandHelp(uint32_t command)
{
    // Static, so the address handed over as an integer stays valid after this function returns.
    static const char emptyKeyword[] = "";
    const uintptr_t data = command == HELP_PARTIALKEY ? reinterpret_cast<uintptr_t>(emptyKeyword) : 0;
    platform_.WinHelpA(this, HelpFile, command, data);
}

void Form1::commandAbout()
{
    // The about box is not counted as a modal, so play goes on while it is open. Raising and
    // activating it brings forward one that was already showing.
    Form2* about = ensureAboutBox();
    about->show();
    about->raise();
    about->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Only a close sent by the window system can be ignored as a repeat; one made by the program's
    // own close() goes through. Unlike the exit command, closing asks no question.
    if (event->spontaneous() && heldCloseKey_->isRepeatOfAnotherClose()) {
        event->ignore();
        return;
    }
    event->accept();
    platform_.endProgram();
}
