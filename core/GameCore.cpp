#include "GameCore.h"

#include "PackedMoves.h"

#include "DealRule.h"
#include "GameState.h"
#include "GameTexts.h"
#include "RandomSource.h"
#include "TargetPatterns.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

GameCore::GameCore(GameDisplay& display, RandomSource& random)
    : display_(display), random_(random)
{
}

bool GameCore::flip(int cell)
{
    int16_t& value = state().Board[cell];
    if (value == CellPlus) {
        display_.showBoardPiece(cell, CellDiag);
        value = CellDiag;
        return true;
    }
    if (value == CellDiag) {
        display_.showBoardPiece(cell, CellPlus);
        value = CellPlus;
        return true;
    }
    // Any value other than the two pieces is left alone, and false keeps the cell out of the
    // flipped list.
    return false;
}

void GameCore::plusMove(int cell)
{
    move(cell, Piece::Plus);
}

void GameCore::diagMove(int cell)
{
    move(cell, Piece::Diag);
}

void GameCore::moveMatchingPiece(int cell)
{
    const int16_t value = state().Board[cell];
    if (value == CellPlus)
        plusMove(cell);
    else if (value == CellDiag)
        diagMove(cell);
}

void GameCore::move(int cell, Piece piece)
{
    GameState& g = state();
    if (g.Mode == ModeIdle) {
        display_.report({GameDisplay::Report::NotInPlay, {}, g.Count, {}});
        return;
    }
    // A 16-bit counter: stop at its top instead of wrapping to a negative count.
    if (g.Count < std::numeric_limits<int16_t>::max())
        ++g.Count;
    display_.setCounter(GameTexts::counter(g.Count));
    const std::vector<int> flipped = flipNeighbours(cell, piece);
    if (g.Mode == ModeAuto)
        return;
    // Checkpattern's test, with the differing cells kept for the news.
    std::vector<int> differing = differingCells();
    if (differing.empty())
        announceCompletion(piece);
    else
        display_.report({GameDisplay::Report::Moved, flipped, g.Count, std::move(differing)});
}

std::vector<int> GameCore::flipNeighbours(int cell, Piece piece)
{
    // The one move rule: the cells the piece points at, as the solver and the deal search
    // read them too.
    const GameState& g = state();
    std::vector<int> flipped;
    // PackedMoves::of() indexes its tables by size without a check, so an unoffered size must stop
    // here.
    if (!TargetPatterns::isValidSize(g.SizeX))
        return flipped;
    const PackedMoves& moves = PackedMoves::of(g.SizeX);
    // Neighbours off the board are -1. On a 3×3 board a plus at cell 4 turns 3, 5, 1 and 7; at
    // corner 0 it turns only 1 and 3. The clicked cell itself never turns.
    for (int neighbour : piece == Piece::Plus ? moves.plusNeighbours(cell) : moves.diagNeighbours(cell))
        if (neighbour >= 0 && flip(neighbour))
            flipped.push_back(neighbour);
    return flipped;
}

void GameCore::announceCompletion(Piece piece)
{
    GameState& g = state();
    display_.messageBox(GameTexts::boxTitle(), GameTexts::completion(piece == Piece::Plus, g.Count), GameDisplay::StyleOk);
    g.Mode = ModeIdle;
    display_.enableMenuItem(GameDisplay::MenuItem::SetA, true);
    display_.enableMenuItem(GameDisplay::MenuItem::GiveUp, false);
}

void GameCore::Setpattern()
{
    GameState& g = state();
    // With an invalid pattern or size, board and display keep what they had.
    if (!TargetPatterns::isValidPattern(g.Pattern) || !TargetPatterns::isValidSize(g.SizeX))
        return;
    for (int i = 0; i < g.SizeX * g.SizeY; ++i) {
        const int16_t value = TargetPatterns::targetValue(g.Pattern, g.SizeX, i);
        g.Board[i] = value;
        display_.showBoardPiece(i, value);
        display_.showTargetPiece(i, value);
    }
}

void GameCore::resetToTarget()
{
    Setpattern();
    state().Mode = ModeIdle;
}

void GameCore::deal()
{
    GameState& g = state();
    display_.enableMenuItem(GameDisplay::MenuItem::RePlay, true);
    random_.reseedFromClock();
    display_.clearStrip();
    Setpattern();
    // Must precede the loop: letEventsRun() takes any other mode as a sign that the deal was taken
    // over.
    g.Mode = ModeAuto;
    // No cell yet. The value carries over from pass to pass, so DealRule also governs the first
    // draw of a repeated pass.
    int previous = -1;
    do {
        if (!letEventsRun() || !dealPass(previous))
            return;
    } while (Checkpattern() != True16);
    finishDeal();
}

// Window events run in the middle of a deal. When one of them ends the program, or takes the
// game over (another deal or a replay, the settings, giving up), this deal has nothing left
// to do: going on would deal into a game that is no longer its own.
bool GameCore::letEventsRun()
{
    return display_.pumpEvents() && state().Mode == ModeAuto;
}

bool GameCore::dealPass(int& previous)
{
    GameState& g = state();
    const int moves = DealRule::movesPerPass(g.SizeX);
    for (int i = 1; i <= moves; ++i) {
        int cell = 0;
        if (!drawCell(previous, cell))
            return false;
        g.Hist[i] = static_cast<int16_t>(cell);
        moveMatchingPiece(cell);
        display_.printOnStrip(GameTexts::stripNumber(cell));
        previous = cell;
    }
    return true;
}

bool GameCore::drawCell(int previous, int& cell)
{
    do {
        // Events run before every draw, rejected ones included, so a deal can be interrupted
        // between any two draws.
        if (!letEventsRun())
            return false;
        cell = cellFromFraction(random_.nextFraction());
    } while (!DealRule::mayFollow(previous, cell));
    return true;
}

int GameCore::cellFromFraction(double fraction) const
{
    const GameState& g = state();
    const int cells = g.SizeX * g.SizeY;
    // On a 4×4 board 0.5 gives cell 8; a fraction of 1.0 gives 16, which is brought down to 15.
    const int cell = static_cast<int>(std::floor(fraction * cells));
    // A source that strays outside [0, 1) must still name a cell on the board.
    return cell < 0 ? 0 : (cell >= cells ? cells - 1 : cell);
}

void GameCore::replay()
{
    GameState& g = state();
    display_.clearStrip();
    Setpattern();
    g.Mode = ModeAuto;
    for (int i = 1; i <= DealRule::movesPerPass(g.SizeX); ++i) {
        const int cell = g.Hist[i];
        moveMatchingPiece(cell);
        display_.printOnStrip(GameTexts::stripNumber(cell));
    }
    finishDeal();
}

void GameCore::finishDeal()
{
    GameState& g = state();
    g.Count = 0;
    display_.setCounter(GameTexts::counter(0));
    g.Mode = ModePlay;
    display_.enableMenuItem(GameDisplay::MenuItem::SetA, false);
    display_.enableMenuItem(GameDisplay::MenuItem::GiveUp, true);
    display_.dealEnded();
    display_.report({GameDisplay::Report::Dealt, {}, 0, differingCells()});
}

void GameCore::forgetRecordedDeal()
{
    // The recorded cells may belong to another board size now; Replay must not reach them.
    std::fill(std::begin(state().Hist), std::end(state().Hist), int16_t{0});
    display_.enableMenuItem(GameDisplay::MenuItem::RePlay, false);
}

void GameCore::giveUp()
{
    const int answer = display_.messageBox(GameTexts::boxTitle(), GameTexts::giveUpQuestion(),
                                           GameDisplay::StyleYesNoExclamation);
    if (answer != GameDisplay::AnswerYes)
        return;
    state().Mode = ModeIdle;
    display_.enableMenuItem(GameDisplay::MenuItem::SetA, true);
    display_.enableMenuItem(GameDisplay::MenuItem::GiveUp, false);
    display_.report({GameDisplay::Report::GaveUp, {}, state().Count, {}});
}
