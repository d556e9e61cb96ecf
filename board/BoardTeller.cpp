#include "BoardTeller.h"

#include "BoardKeys.h"
#include "HintTables.h"
#include "PieceGrid.h"
#include "controls/Announcer.h"
#include "core/GameState.h"
#include "core/PackedMoves.h"
#include "core/TargetPatterns.h"
#include "words/ListenerMessages.h"

#include <QToolTip>
#include <utility>

BoardTeller::BoardTeller(PieceGrid* board, Announcer* announcer, std::function<bool()> accepts, QObject* parent)
    : QObject(parent), board_(board), announcer_(announcer), accepts_(std::move(accepts)), hints_(new HintTables(this))
{
    connect(board_->keys(), &BoardKeys::hintAsked, this, &BoardTeller::giveHint);
    connect(board_->keys(), &BoardKeys::differingAsked, this, &BoardTeller::tellDiffering);
    connect(board_->keys(), &BoardKeys::targetAsked, this, &BoardTeller::tellTargetPiece);
    connect(board_->keys(), &BoardKeys::rowTyped, this, [this](int row) {
        if (accepts_())
            announcer_->say(ListenerMessages::rowTyped(row));
    });
    connect(hints_, &HintTables::ready, this, &BoardTeller::tableReady);
    connect(hints_, &HintTables::failed, this, &BoardTeller::tableFailed);
}

void BoardTeller::prepare(int size, int pattern)
{
    // A hint asked for in the game before is not this game's.
    hintWaiting_ = false;
    hints_->prepare(size, pattern);
}

void BoardTeller::giveHint()
{
    const GameState& g = state();
    if (!accepts_())
        return;
    if (g.Mode != ModePlay) {
        announcer_->say(ListenerMessages::notInPlay());
        return;
    }
    const Solver* table = hints_->tableFor(g.SizeX, g.Pattern);
    if (!table && !hints_->making(g.SizeX, g.Pattern)) {
        tellHintUnavailable();
        return;
    }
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
    announcer_->say(ListenerMessages::hint(cell, g.SizeX, plus, TargetPatterns::cellMatches(cell, plus ? CellPlus : CellDiag), movesLeft));
    showTip(ListenerMessages::movesLeft(movesLeft));
}

void BoardTeller::showTip(const QString& text)
{
    // Beside the ring, for the eye; it goes with the next key or click.
    QWidget* view = board_->view();
    const QRect ring = board_->cursorRing();
    const QPoint at = view->mapToGlobal(ring.bottomRight());
    QToolTip::showText(at, text, view, ring.adjusted(-4, -4, 4, 4), 4000);
}

void BoardTeller::tellDiffering()
{
    if (accepts_())
        announcer_->say(ListenerMessages::standing(state().Count, differingCells(), state().SizeX));
}

void BoardTeller::tellTargetPiece()
{
    if (!accepts_())
        return;
    const int cell = board_->cursor();
    announcer_->say(ListenerMessages::targetPiece(cell, state().SizeX, TargetPatterns::cellMatches(cell, CellPlus)));
}

void BoardTeller::tellHintUnavailable()
{
    hintWaiting_ = false;
    announcer_->say(ListenerMessages::hintUnavailable());
    showTip(ListenerMessages::hintUnavailable());
}

void BoardTeller::tableFailed()
{
    if (hintWaiting_)
        tellHintUnavailable();
}

void BoardTeller::tableReady()
{
    // The hint asked for while the table was made, for the board as it is now.
    if (hintWaiting_)
        giveHint();
}
