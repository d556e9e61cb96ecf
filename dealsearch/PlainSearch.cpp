/*
 * Builds a table, indexed by packed board, of the fewest clicks from the target, spreading outward
 * one whole layer at a time. Boards never reached keep Unreachable.
 */
#include "PlainSearch.h"

#include <cstddef>

std::vector<uint8_t> PlainSearch::distances(const PackedMoves& moves, PackedBoard target)
{
    const std::size_t boards = std::size_t(1) << moves.cells();
    std::vector<uint8_t> distance(boards, Unreachable);
    // Whether a board was seen, 64 to a word: the search's many look-ups stay in the caches.
    std::vector<uint64_t> seen((boards + 63) / 64, 0);
    // Marks a board and tells whether this was its first sighting; board 70 is bit 6 of word 1.
    const auto see = [&](PackedBoard board) {
        uint64_t& word = seen[board >> 6];
        const uint64_t bit = uint64_t(1) << (board & 63);
        const bool before = word & bit;
        word |= bit;
        return !before;
    };
    std::vector<PackedBoard> layer = {target}, next;
    see(target);
    distance[target] = 0;
    // Layer d - 1 is spread completely before layer d, so a first sighting gives the smallest
    // distance.
    for (uint8_t d = 1; !layer.empty(); ++d) {
        next.clear();
        for (const PackedBoard board : layer)
            for (int cell = 0; cell < moves.cells(); ++cell) {
                const PackedBoard after = moves.after(board, cell);
                if (see(after)) {
                    distance[after] = d;
                    next.push_back(after);
                }
            }
        layer.swap(next);
    }
    return distance;
}
