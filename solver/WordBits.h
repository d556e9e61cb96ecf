#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

// A set of board numbers holds 64 to a machine word: a number's low six bits choose the bit
// within the word, the rest the word.
inline constexpr int WordBits = 6;

// The bits of a word whose position has bit j clear, for j = 0..5.
inline constexpr uint64_t PositionBitClear[WordBits] = {
    0x5555555555555555ull, 0x3333333333333333ull, 0x0f0f0f0f0f0f0f0full,
    0x00ff00ff00ff00ffull, 0x0000ffff0000ffffull, 0x00000000ffffffffull};

// The words a set of numbers of `bits` bits takes: at least one.
inline size_t wordsForBits(int bits)
{
    return std::max<size_t>(1, (size_t(1) << bits) >> WordBits);
}
