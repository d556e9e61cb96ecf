#include "IndexedMoves.h"

#include "WordBits.h"

#include <algorithm>
#include <bit>

namespace {
// Runs shorter than this many words go through the kept pattern instead: the loop over so few
// words costs more than a second pass.
constexpr size_t ShortestRun = 8;

bool odd(uint64_t bits)
{
    return std::popcount(bits) % 2 == 1;
}
} // namespace

IndexedMoves::IndexedMoves(const BoardNumbering& numbering)
    : numbering_(numbering),
      words_(wordsForBits(numbering.bits())),
      blockWords_(std::min<size_t>(64, words_)),
      blockShift_(WordBits + std::countr_zero(blockWords_))
{
    const PackedMoves board(numbering.size());
    const uint32_t withinBlock = (uint32_t(1) << blockShift_) - 1;
    for (int cell = 0; cell < board.cells(); ++cell) {
        Move m;
        m.plus = numbering.bitsOf(board.plusMask(cell));
        m.diag = numbering.bitsOf(board.diagMask(cell));
        const int bit = numbering.bitOf(cell);
        const uint32_t condition = bit >= 0 ? uint32_t(1) << bit : numbering.leftOutParity();
        m.flip = bit < 0 && numbering.leftOutFlip();
        m.inBlock = condition & withinBlock;
        m.ofBlock = condition >> blockShift_;
        if (std::popcount(m.inBlock) == 1 && m.inBlock >= (uint32_t(ShortestRun) << WordBits))
            m.run = size_t(m.inBlock) >> WordBits;
        // The positions of a word where the in-word condition bits have even parity.
        uint64_t even = 0;
        for (uint64_t position = 0; position < 64; ++position)
            if (!odd(position & m.inBlock & 63))
                even |= uint64_t(1) << position;
        for (size_t word = 0; word < blockWords_; ++word) {
            const bool diagonalWhereEven = odd((word << WordBits) & m.inBlock) != m.flip;
            m.plusKeep[word] = diagonalWhereEven ? ~even : even;
            m.diagKeep[word] = ~m.plusKeep[word];
        }
        moves_.push_back(m);
    }
    listBlockPieces();
}

void IndexedMoves::listBlockPieces()
{
    for (const Move& m : moves_)
        for (const bool diagonal : {false, true}) {
            const uint32_t mask = diagonal ? m.diag : m.plus;
            if (movesWithinBlock(mask))
                continue;
            BlockPiece piece;
            piece.blockFlip = mask >> blockShift_;
            piece.ofBlock = m.ofBlock;
            piece.whole = m.inBlock == 0;
            // The cell holds the diagonal piece where the turned condition differs from the flip.
            piece.takenWhenTurned = diagonal != m.flip;
            const uint64_t* own = (diagonal ? m.diagKeep : m.plusKeep).data();
            const uint64_t* other = (diagonal ? m.plusKeep : m.diagKeep).data();
            piece.keep[0] = own;
            piece.keep[1] = other;
            blockPieces_.push_back(piece);
        }
}
