#include "BoardSymmetry.h"

#include "KernelChoice.h"
#include "SquareSymmetry.h"
#include "WordBits.h"

#include <algorithm>

namespace {

// Which of the three groups a number bit lies in: the word's, the block's words', the block's.
int groupOf(int bit, int blockShift)
{
    return bit < WordBits ? 0 : bit < blockShift ? 1 : 2;
}

// `value`'s bits from `first` on, each moved by `to` (which keeps them among themselves).
size_t mapped(size_t value, const std::array<int, MaxCells>& to, int first, int count)
{
    size_t result = 0;
    for (int k = 0; k < count; ++k)
        if ((value >> k) & 1)
            result |= size_t(1) << (to[size_t(first + k)] - first);
    return result;
}
} // namespace

BoardSymmetry::BoardSymmetry(size_t blocks) : source_(blocks)
{
    for (size_t b = 0; b < blocks; ++b)
        source_[b].block = b;
    numberSlots();
}

void BoardSymmetry::numberSlots()
{
    slot_.assign(source_.size(), 0);
    canonicalBlocks_ = 0;
    for (size_t block = 0; block < source_.size(); ++block)
        if (canonical(block))
            slot_[block] = canonicalBlocks_++;
    // Each canonical block's images, in a list that runs from imagesFrom_[slot] to the next slot's start.
    imagesFrom_.assign(canonicalBlocks_ + 1, 0);
    for (size_t block = 0; block < source_.size(); ++block)
        if (!canonical(block))
            ++imagesFrom_[slot_[source_[block].block] + 1];
    for (size_t slot = 0; slot < canonicalBlocks_; ++slot)
        imagesFrom_[slot + 1] += imagesFrom_[slot];
    images_.assign(imagesFrom_.back(), 0);
    std::vector<size_t> filled(imagesFrom_.begin(), imagesFrom_.end() - 1);
    for (size_t block = 0; block < source_.size(); ++block)
        if (!canonical(block))
            images_[filled[slot_[source_[block].block]]++] = block;
}

BoardSymmetry::BoardSymmetry(const BoardNumbering& numbering, PackedBoard target, int blockShift)
    : BoardSymmetry(size_t(1) << std::max(0, numbering.bits() - blockShift))
{
    const int size = numbering.size(), bits = numbering.bits();
    blockWords_ = size_t(1) << (blockShift - WordBits);
    blockShift_ = blockShift;
    for (int e = 0; e < SquareSymmetry::Elements; ++e) {
        const auto element = SquareSymmetry::Element(e);
        PackedBoard image = 0;
        for (int cell = 0; cell < size * size; ++cell)
            if ((target >> cell) & 1)
                image |= PackedBoard(1) << SquareSymmetry::image(size, element, cell);
        const int leftOut = numbering.leftOut();
        if (image != target || (leftOut >= 0 && SquareSymmetry::image(size, element, leftOut) != leftOut))
            continue;
        Element use;
        for (int k = 0; k < bits; ++k)
            use.to[size_t(k)] = numbering.bitOf(SquareSymmetry::image(size, element, numbering.cellOf(k)));
        if (!keepsGroups(use.to, bits, blockShift))
            continue;
        prepare(use, bits, blockShift, blockWords_);
        elements_.push_back(use);
    }
    // Each block's orbit: the smallest block number in it is canonical, the others its images.
    for (size_t block = 0; block < source_.size(); ++block)
        for (int e = 0; e < elements(); ++e) {
            const size_t image = mappedNumber(elements_[size_t(e)], uint32_t(block << blockShift)) >> blockShift;
            if (image < source_[block].block)
                source_[block] = Source{image, e};
        }
    numberSlots();
}

uint32_t BoardSymmetry::mappedNumber(const Element& element, uint32_t number)
{
    const auto& byteTo = element.byteTo;
    return byteTo[0][number & 255] | byteTo[1][(number >> 8) & 255] | byteTo[2][(number >> 16) & 255] |
           byteTo[3][(number >> 24) & 255];
}

uint32_t BoardSymmetry::canonicalNumber(uint32_t number) const
{
    const int e = source_[number >> blockShift_].element;
    return e < 0 ? number : mappedNumber(elements_[size_t(e)], number);
}

bool BoardSymmetry::keepsGroups(const std::array<int, MaxCells>& to, int bits, int blockShift) const
{
    for (int k = 0; k < bits; ++k)
        if (to[size_t(k)] < 0 || groupOf(k, blockShift) != groupOf(to[size_t(k)], blockShift))
            return false;
    return true;
}

// The in-word part is sorted into place one position bit at a time, each step an exchange of
// two position bits: the bits whose position has bit i set and bit j clear trade places with
// those whose position has them the other way round.
void BoardSymmetry::prepare(Element& element, int bits, int blockShift, size_t blockWords)
{
    for (int byte = 0; byte < 4; ++byte)
        for (int k = 0; k < 8 && 8 * byte + k < bits; ++k)
            for (uint32_t value = 0; value < 256; ++value)
                if ((value >> k) & 1)
                    element.byteTo[size_t(byte)][value] |= uint32_t(1) << element.to[size_t(8 * byte + k)];
    ImagePlan& plan = element.plan;
    for (size_t w = 0; w < blockWords; ++w) {
        element.wordTo[w] = uint8_t(mapped(w, element.to, WordBits, blockShift - WordBits));
        plan.wordFrom[element.wordTo[w]] = uint8_t(w);
    }
    planPairs(plan, blockWords);
    // holds[m]: the original position bit now at position bit m; wanted[m]: the one to end there.
    std::array<int, WordBits> holds{}, wanted{};
    for (int k = 0; k < WordBits; ++k) {
        holds[size_t(k)] = k;
        wanted[size_t(element.to[size_t(k)])] = k;
    }
    for (int m = 0; m < WordBits; ++m) {
        if (holds[size_t(m)] == wanted[size_t(m)])
            continue;
        const int n = int(std::find(holds.begin(), holds.end(), wanted[size_t(m)]) - holds.begin());
        std::swap(holds[size_t(m)], holds[size_t(n)]);
        // Positions with bit m set and bit n clear, moved up by 2^n - 2^m (n > m).
        uint64_t lower = 0;
        for (int p = 0; p < 64; ++p)
            if (((p >> m) & 1) && !((p >> n) & 1))
                lower |= uint64_t(1) << p;
        plan.shift[plan.exchanges] = (1 << n) - (1 << m);
        plan.lower[plan.exchanges++] = lower;
    }
}

// For a block of 64 words as eight vectors of eight: the two vectors each vector of the image
// takes its words from, where two are enough.
void BoardSymmetry::planPairs(ImagePlan& plan, size_t blockWords)
{
    plan.pairsFit = blockWords == 64;
    for (size_t v = 0; v < 8 && plan.pairsFit; ++v) {
        int first = plan.wordFrom[8 * v] / 8, second = first;
        for (size_t i = 0; i < 8; ++i) {
            const int from = plan.wordFrom[8 * v + i] / 8;
            if (from != first && second == first)
                second = from;
            else if (from != first && from != second)
                plan.pairsFit = false;
        }
        plan.pairs[v][0] = uint8_t(first);
        plan.pairs[v][1] = uint8_t(second);
        for (size_t i = 0; i < 8; ++i) {
            const int from = plan.wordFrom[8 * v + i];
            plan.lanes[v][i] = (from / 8 == first ? 0 : 8) + from % 8;
        }
    }
}

void BoardSymmetry::copyImage(size_t block, const uint64_t* from, uint64_t* to) const
{
    const Element& element = elements_[size_t(source_[block].element)];
    KernelChoice::fastest().image(from, to, blockWords_, element.plan);
}
