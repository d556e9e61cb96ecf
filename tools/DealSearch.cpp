#include "DealFacts.h"

#include "GameCore.h"
#include "GameDisplay.h"
#include "GameState.h"
#include "RandomSource.h"
#include "TargetPatterns.h"

#include <vector>

namespace {
// The game shows nothing while it is searched.
class NoDisplay : public GameDisplay {
public:
    void showBoardPiece(int, int16_t) override {}
    void showTargetPiece(int, int16_t) override {}
    void setCounter(const std::string&) override {}
    void enableMenuItem(MenuItem, bool) override {}
    void clearStrip() override {}
    void printOnStrip(const std::string&) override {}
    int messageBox(const std::string&, const std::string&, int) override { return AnswerOk; }
    bool pumpEvents() override { return true; }
};

class NoRandom : public RandomSource {
public:
    void reseedFromClock() override {}
    double nextFraction() override { return 0; }
};

// A board as a number: bit i set where cell i holds the diagonal piece.
using Board = uint32_t;

class Mover {
public:
    Mover(int size, int pattern) : cells_(size * size), game_(display_, random_)
    {
        resetState();
        GameState& g = state();
        g.SizeX = g.SizeY = static_cast<int16_t>(size);
        g.Pattern = static_cast<int16_t>(pattern);
        // Moves flip and count, and never test for completion.
        g.Mode = ModeAuto;
    }

    int cells() const { return cells_; }

    Board target() const
    {
        Board board = 0;
        for (int i = 0; i < cells_; ++i)
            if (TargetPatterns::targetValue(state().Pattern, state().SizeX, i) == CellDiag)
                board |= Board(1) << i;
        return board;
    }

    // The board after the move a click on `cell` makes.
    Board after(Board board, int cell)
    {
        GameState& g = state();
        for (int i = 0; i < cells_; ++i)
            g.Board[i] = int16_t(CellPlus + ((board >> i) & 1));
        g.Count = 0;
        game_.moveOn(cell);
        Board result = 0;
        for (int i = 0; i < cells_; ++i)
            result |= Board(g.Board[i] == CellDiag) << i;
        return result;
    }

private:
    int cells_;
    NoDisplay display_;
    NoRandom random_;
    GameCore game_;
};

// The move from every board by every cell, played once by the game and then looked up: up to
// 4×4 the whole table is small (65536 boards × 16 cells); at 5×5 every move is played.
class Moves {
public:
    explicit Moves(Mover& mover) : mover_(mover), cells_(mover.cells())
    {
        if (cells_ > 16)
            return;
        table_.resize((size_t(1) << cells_) * cells_);
        for (size_t board = 0; board < (size_t(1) << cells_); ++board)
            for (int cell = 0; cell < cells_; ++cell)
                table_[board * cells_ + cell] = mover_.after(Board(board), cell);
    }
    int cells() const { return cells_; }
    Board after(Board board, int cell) const
    {
        return table_.empty() ? mover_.after(board, cell) : table_[size_t(board) * cells_ + cell];
    }

private:
    Mover& mover_;
    int cells_;
    std::vector<Board> table_;
};

// Moves needed from the target to each board, up to `depth` (-1 beyond it).
std::vector<int8_t> distancesFrom(const Moves& mover, Board target, int depth)
{
    std::vector<int8_t> distance(size_t(1) << mover.cells(), -1);
    std::vector<Board> layer{target};
    distance[target] = 0;
    for (int d = 1; d <= depth && !layer.empty(); ++d) {
        std::vector<Board> next;
        for (Board board : layer)
            for (int cell = 0; cell < mover.cells(); ++cell) {
                const Board reached = mover.after(board, cell);
                if (distance[reached] < 0) {
                    distance[reached] = int8_t(d);
                    next.push_back(reached);
                }
            }
        layer.swap(next);
    }
    return distance;
}

// Each pass of a deal makes 2N moves from the target, never on the same cell twice in a row;
// the boards where such walks end, other than the target itself, are the boards it can give.
std::vector<bool> dealtBoards(const Moves& mover, Board target, int moves)
{
    const int cells = mover.cells();
    const size_t boards = size_t(1) << cells;
    // (board, last cell) pairs reached after k moves.
    std::vector<bool> layer(boards * cells), next(boards * cells);
    for (int cell = 0; cell < cells; ++cell)
        layer[size_t(mover.after(target, cell)) * cells + cell] = true;
    for (int k = 2; k <= moves; ++k) {
        std::fill(next.begin(), next.end(), false);
        for (size_t board = 0; board < boards; ++board)
            for (int last = 0; last < cells; ++last) {
                if (!layer[board * cells + last])
                    continue;
                for (int cell = 0; cell < cells; ++cell)
                    if (cell != last)
                        next[size_t(mover.after(Board(board), cell)) * cells + cell] = true;
            }
        layer.swap(next);
    }
    std::vector<bool> ends(boards);
    for (size_t board = 0; board < boards; ++board)
        for (int last = 0; last < cells; ++last)
            if (layer[board * cells + last])
                ends[board] = true;
    ends[target] = false;
    return ends;
}
} // namespace

DealFacts DealSearch::factsFor(int size, int pattern, bool countBoards)
{
    DealFacts facts;
    facts.size = size;
    facts.pattern = pattern;
    Mover game(size, pattern);
    const Board target = game.target();
    const Moves mover(game);
    const int moves = 2 * size;
    const std::vector<int8_t> distance = distancesFrom(mover, target, moves);
    for (int8_t d : distance)
        facts.solvedWithin = std::max<int>(facts.solvedWithin, d);
    // A shortest way to a board never clicks one cell twice in a row, so every board 2N moves
    // away is one a deal can give: then 2N is the bound. Nearer boards only are not enough to
    // say which of them a deal reaches, so the bound then needs the boards a deal can give.
    if (!countBoards && facts.solvedWithin == moves)
        return facts;
    const std::vector<bool> dealt = dealtBoards(mover, target, moves);
    facts.solvedWithin = 0;
    facts.dealtBoards = 0;
    for (size_t board = 0; board < dealt.size(); ++board)
        if (dealt[board]) {
            ++facts.dealtBoards;
            facts.solvedWithin = std::max<int>(facts.solvedWithin, distance[board]);
        }
    return facts;
}
