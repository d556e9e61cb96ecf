#pragma once
#include "BoardNumbering.h"
#include "GatherKernels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The mirrors and the half turn that keep a target, as they act on a search's blocks of
// numbers (IndexedMoves). Each keeps the move rule and the target, so it keeps every board's
// distance: a layer of the search holds a board's image with the board. Where a symmetry maps
// the bits of a word, those of a block's words and those of a block's number each among
// themselves, a block is the image of another block, word for word and bit for bit; the search
// then finds only one block of each orbit (canonical) and copies the others from it.
class BoardSymmetry {
public:
    // No symmetry: every block canonical.
    explicit BoardSymmetry(size_t blocks);
    BoardSymmetry(const BoardNumbering& numbering, PackedBoard target, int blockShift);

    // The symmetries in use, besides doing nothing.
    int elements() const { return int(elements_.size()); }
    bool canonical(size_t block) const { return source_[block].element < 0; }
    // The canonical block `block` is copied from.
    size_t sourceOf(size_t block) const { return source_[block].block; }
    // How many blocks are canonical, and where each is kept among them.
    size_t canonicalBlocks() const { return canonicalBlocks_; }
    size_t slotOf(size_t block) const { return slot_[block]; }
    // The other blocks of a canonical block's orbit, the blocks copied from it.
    std::span<const size_t> imagesOf(size_t canonicalBlock) const
    {
        const size_t slot = slot_[canonicalBlock];
        return {images_.data() + imagesFrom_[slot], imagesFrom_[slot + 1] - imagesFrom_[slot]};
    }
    // The number's image in the canonical block of its block's orbit.
    uint32_t canonicalNumber(uint32_t number) const;
    // Fills the block at `to` (blockWords words) with the image of the canonical block at
    // `from` that lies at `block`.
    void copyImage(size_t block, const uint64_t* from, uint64_t* to) const;

private:
    struct Element {
        // Number bit k goes to bit to[k].
        std::array<int, MaxCells> to{};
        // The word within a block that word i goes to.
        std::array<uint8_t, 64> wordTo{};
        // How the image loop makes a block's image: the words each comes from, the in-word
        // part as exchanges of two position bits.
        ImagePlan plan{};
        // Each byte of a number, mapped.
        std::array<std::array<uint32_t, 256>, 4> byteTo{};
    };
    struct Source {
        size_t block = 0;
        int element = -1;
    };

    static uint32_t mappedNumber(const Element& element, uint32_t number);
    bool keepsGroups(const std::array<int, MaxCells>& to, int bits, int blockShift) const;
    void prepare(Element& element, int bits, int blockShift, size_t blockWords);
    static void planPairs(ImagePlan& plan, size_t blockWords);
    void numberSlots();

    size_t blockWords_ = 1;
    int blockShift_ = 0;
    std::vector<Element> elements_;
    std::vector<Source> source_;
    std::vector<size_t> slot_;
    std::vector<size_t> imagesFrom_, images_;
    size_t canonicalBlocks_ = 0;
};
