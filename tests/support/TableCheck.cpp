/*
 * Recomputes what the game's lookup tables should hold and returns the first disagreement as text.
 * For each size, problems() tests squareness, then the moves, then the numbering of each pattern,
 * and stops at the first non-empty answer. The move check rebuilds neighbours and masks from rows
 * and columns, while the numbering check maps bits to cells and back, then does the same for the
 * whole target board.
 */
#include "TableCheck.h"

#include "core/GameState.h"
#include "core/PackedMoves.h"
#include "core/TargetPatterns.h"
#include "solver/BoardNumbering.h"
#include "solver/Solver.h"

#include <set>

namespace {
// The cells a piece on (row, column) points at, in the rule's order, inside the board.
PackedMoves::Neighbours pointedAt(int size, int row, int column, bool plus)
{
    static constexpr int PlusSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    static constexpr int DiagSteps[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // Neighbours inside the board are packed to the front and unused slots stay -1. Cell 0 of a
    // 3x3 board with a plus piece gives 1, 3, -1, -1.
    PackedMoves::Neighbours cells{-1, -1, -1, -1};
    int n = 0;
    for (const auto& step : plus ? PlusSteps : DiagSteps) {
        const int r = row + step[0], c = column + step[1];
        if (r >= 0 && r < size && c >= 0 && c < size)
            cells[size_t(n++)] = r * size + c;
    }
    return cells;
}

PackedBoard maskOf(const PackedMoves::Neighbours& cells)
{
    PackedBoard mask = 0;
    // The -1 slots must be skipped, since shifting by a negative count is undefined. Cells 1 and 3
    // give binary 1010, hexadecimal a.
    for (int cell : cells)
        if (cell >= 0)
            mask |= PackedBoard(1) << cell;
    return mask;
}
} // namespace

QString TableCheck::problems()
{
    for (int size = MinSize; size <= MaxSize; ++size) {
        GameState squared;
        squared.setSize(size);
        if (squared.SizeX != size || squared.SizeY != size)
            return QString("setSize(%1) gives %2 x %3").arg(size).arg(squared.SizeX).arg(squared.SizeY);
        if (QString moves = moveProblems(size); !moves.isEmpty())
            return moves;
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern)
            if (QString numbering = numberingProblems(size, pattern); !numbering.isEmpty())
                return numbering;
    }
    return {};
}

QString TableCheck::moveProblems(int size)
{
    const PackedMoves& moves = PackedMoves::of(size);
    if (moves.size() != size)
        return QString("the %1x%1 move table is of size %2").arg(size).arg(moves.size());
    for (int cell = 0; cell < size * size; ++cell) {
        for (bool plus : {true, false}) {
            const PackedMoves::Neighbours expected = pointedAt(size, cell / size, cell % size, plus);
            const PackedMoves::Neighbours& told = plus ? moves.plusNeighbours(cell) : moves.diagNeighbours(cell);
            const PackedBoard mask = plus ? moves.plusMask(cell) : moves.diagMask(cell);
            // The neighbour comparison is order-sensitive: the same cells in another order, or
            // with a gap before the -1 slots, count as a fault even when the mask agrees.
            if (told != expected || mask != maskOf(expected))
                return QString("%1x%1, cell %2, %3 piece: the move table flips %4 (mask %5), the rule %6 %7 %8 %9")
                    .arg(size).arg(cell).arg(plus ? "plus" : "diagonal")
                    .arg(QString("%1 %2 %3 %4").arg(told[0]).arg(told[1]).arg(told[2]).arg(told[3]))
                    .arg(mask, 0, 16).arg(expected[0]).arg(expected[1]).arg(expected[2]).arg(expected[3]);
        }
    }
    return {};
}

QString TableCheck::numberingProblems(int size, int pattern)
{
    const BoardNumbering numbering(size, Solver::targetOf(size, pattern));
    const int cells = size * size;
    // An odd size has one bit fewer than cells: 3x3 needs 8 bits for 9 cells, 4x4 needs 16 for 16.
    const int expectedBits = cells - (size % 2);
    if (numbering.bits() != expectedBits)
        return QString("%1x%1 Pattern%2: the numbering has %3 bits, not %4").arg(size).arg(pattern + 1).arg(numbering.bits()).arg(expectedBits);
    std::set<int> cellsNumbered;
    for (int bit = 0; bit < numbering.bits(); ++bit) {
        const int cell = numbering.cellOf(bit);
        // The range tests come first so that bitOf is only asked about a cell on the board. The
        // insert fails on a cell already seen, so two bits cannot share one.
        if (cell < 0 || cell >= cells || cell == numbering.leftOut() || numbering.bitOf(cell) != bit || !cellsNumbered.insert(cell).second)
            return QString("%1x%1 Pattern%2: number bit %3 holds cell %4, which is not one to one").arg(size).arg(pattern + 1).arg(bit).arg(cell);
    }
    const PackedBoard target = Solver::targetOf(size, pattern);
    const int64_t home = numbering.numberOf(target);
    // Checked before the casts to uint32_t below, which would otherwise cut a negative or
    // oversized number down to a different one.
    if (home < 0 || home >= (int64_t(1) << numbering.bits()))
        return QString("%1x%1 Pattern%2: the target's number %3 is outside the numbers").arg(size).arg(pattern + 1).arg(home);
    if (numbering.boardOf(uint32_t(home)) != target)
        return QString("%1x%1 Pattern%2: the target's number %3 stands for board %4, not %5").arg(size).arg(pattern + 1)
            .arg(home).arg(numbering.boardOf(uint32_t(home)), 0, 16).arg(target, 0, 16);
    return {};
}
