#include "DealSearch.h"

#include "BoardSet.h"
#include "Solver.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Each pass of a deal makes 2N moves from the target, never on one cell twice in a row. Walks
// are followed as sets: endedOn[c] holds the boards reached by a walk whose last click was c.
// The boards where 2N-move walks end, other than the target itself, are the boards a deal can
// give (a pass that ends on the target is dealt again).
BoardSet dealtBoards(const PackedMoves& moves, PackedBoard target)
{
    const int cells = moves.cells();
    std::vector<BoardSet> endedOn(cells, BoardSet(cells)), next(cells, BoardSet(cells));
    for (int c = 0; c < cells; ++c)
        endedOn[c].insert(moves.after(target, c));
    BoardSet any(cells), several(cells), before(cells);
    for (int k = 2; k <= 2 * moves.size(); ++k) {
        // `several`: boards reached with two or more different last clicks.
        any.clear();
        several.clear();
        for (const BoardSet& set : endedOn) {
            for (size_t w = 0; w < any.words(); ++w)
                several.data()[w] |= any.word(w) & set.word(w);
            any.add(set);
        }
        for (int c = 0; c < cells; ++c) {
            // Boards a walk reached last by a click other than c: the next click may be c.
            for (size_t w = 0; w < any.words(); ++w)
                before.data()[w] = (any.word(w) & ~endedOn[c].word(w)) | several.word(w);
            next[c].clear();
            next[c].addMovedBy(before, moves, c);
        }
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
} // namespace

DealFacts DealSearch::factsFor(int size, int pattern)
{
    DealFacts facts;
    facts.size = size;
    facts.pattern = pattern;
    const BoardSet dealt = dealtBoards(PackedMoves(size), Solver::targetOf(size, pattern));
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
    return facts;
}

std::string DealSearch::describe(const DealFacts& f)
{
    char line[200];
    std::snprintf(line, sizeof line,
                  "%dx%d Pattern%d: dealt games solved within %2d moves; %9lld different dealt boards; "
                  "farthest board %2d moves (%lld solvable boards)",
                  f.size, f.size, f.pattern + 1, f.solvedWithin, static_cast<long long>(f.dealtBoards), f.farthest,
                  static_cast<long long>(f.solvableBoards));
    return line;
}
