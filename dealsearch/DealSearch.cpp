#include "DealSearch.h"

#include "core/DealRule.h"
#include "solver/BoardSet.h"
#include "solver/LayerCrew.h"
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <vector>

// The boards a deal can give, by the game's own deal rule (DealRule): walks of a pass's clicks
// from the target, followed as sets: endedOn[c] holds the boards reached by a walk whose last
// click was c. Where the walks end, other than the target itself, are the boards a deal can
// give (a pass that ends on the target is dealt again).
// Each step is shared out over the cores: every thread owns a range of words in each set.
BoardSet DealSearch::dealtBoards(const PackedMoves& moves, PackedBoard target)
{
    const IndexedMoves everyBoard{BoardNumbering(moves.size())};
    const int cells = moves.cells();
    std::vector<BoardSet> endedOn(cells, BoardSet(cells)), next(cells, BoardSet(cells)), before(cells, BoardSet(cells));
    for (int c = 0; c < cells; ++c)
        endedOn[c].insert(moves.after(target, c));
    const size_t words = endedOn[0].words();
    LayerCrew crew(LayerCrew::membersFor(words));
    // Each part whole blocks, as the moves' passes take them.
    const size_t blocks = everyBoard.blocks(), blockWords = everyBoard.blockWords();
    const auto range = [&](int part) {
        return std::pair(blocks * size_t(part) / size_t(crew.members()) * blockWords,
                         blocks * size_t(part + 1) / size_t(crew.members()) * blockWords);
    };
    for (int k = 2; k <= DealRule::movesPerPass(moves.size()); ++k) {
        crew.run([&](int part) {
            const auto [first, last] = range(part);
            for (size_t w = first; w < last; ++w) {
                // `any`: boards some walk reached; `several`: reached with two or more
                // different last clicks.
                uint64_t any = 0, several = 0;
                for (const BoardSet& set : endedOn) {
                    several |= any & set.word(w);
                    any |= set.word(w);
                }
                // Boards a walk reached last by a click other than c: the next click may be c
                // (DealRule::mayFollow: any cell but the last).
                for (int c = 0; c < cells; ++c)
                    before[c].data()[w] = (any & ~endedOn[c].word(w)) | several;
            }
        });
        crew.run([&](int part) {
            const auto [first, last] = range(part);
            for (int c = 0; c < cells; ++c) {
                std::fill(next[c].data() + first, next[c].data() + last, 0);
                next[c].addMovedBy(before[c], everyBoard, c, first, last);
            }
        });
        std::swap(endedOn, next);
    }
    BoardSet ends(cells);
    for (const BoardSet& set : endedOn)
        ends.add(set);
    BoardSet targetOnly(cells);
    targetOnly.insert(target);
    ends.remove(targetOnly);
    return ends;
}

// The boards of `boards` as the numbers of `numbering`, each kept in the half it numbers.
BoardSet DealSearch::numbered(const BoardSet& boards, const BoardNumbering& numbering)
{
    BoardSet numbers(numbering.bits());
    for (size_t w = 0; w < boards.words(); ++w)
        for (uint64_t bits = boards.word(w); bits; bits &= bits - 1) {
            const int64_t number = numbering.numberOf(PackedBoard(w * 64 + size_t(std::countr_zero(bits))));
            if (number != BoardNumbering::OtherHalf)
                numbers.insert(PackedBoard(number));
        }
    return numbers;
}

int DealSearch::parityCells(const PackedMoves& moves)
{
    const int size = moves.size();
    PackedBoard cells = 0;
    for (int row = 0; row < size; row += 2)
        for (int column = 0; column < size; column += 2)
            cells |= PackedBoard(1) << (row * size + column);
    for (int cell = 0; cell < moves.cells(); ++cell)
        if (std::popcount(moves.plusMask(cell) & cells) % 2 != 0 || std::popcount(moves.diagMask(cell) & cells) % 2 != 0)
            return 0;
    return std::popcount(cells);
}

DealFacts DealSearch::factsFor(int size, int pattern)
{
    DealFacts facts;
    facts.size = size;
    facts.pattern = pattern;
    const PackedBoard target = Solver::targetOf(size, pattern);
    const BoardSet dealt = numbered(dealtBoards(PackedMoves(size), target), BoardNumbering(size, target));
    facts.dealtBoards = dealt.count();
    // The farthest layer of the search that still holds a board a deal can give.
    Solver::Options options;
    options.threads = 0;
    options.layerSeen = [&](int distance, const BoardSet& layer) {
        if (layer.intersects(dealt))
            facts.solvedWithin = distance;
    };
    const Solver solver(size, pattern, options);
    facts.farthest = solver.farthest();
    facts.solvableBoards = solver.reachable();
    facts.parityCells = parityCells(solver.moves());
    return facts;
}

std::string DealSearch::describe(const DealFacts& f)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "%dx%d Pattern%d: dealt games solved within %2d moves; %9lld different dealt boards; "
                  "farthest board %2d moves (%lld solvable boards); %d cells keep their parity",
                  f.size, f.size, f.pattern + 1, f.solvedWithin, static_cast<long long>(f.dealtBoards), f.farthest,
                  static_cast<long long>(f.solvableBoards), f.parityCells);
    return line;
}
