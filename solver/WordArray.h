#pragma once
#include <cstddef>
#include <cstdint>

// Machine words set to zero, in memory of their own: a large array is mapped from the system,
// its pages taken at once, and given back to it whole when the array goes, so a table dropped
// is memory the process no longer holds.
class WordArray {
public:
    explicit WordArray(size_t count);
    ~WordArray();
    WordArray(WordArray&& other) noexcept;
    WordArray& operator=(WordArray&& other) noexcept;
    WordArray(const WordArray& other);
    WordArray& operator=(const WordArray& other);

    size_t size() const { return count_; }
    uint64_t* data() { return words_; }
    const uint64_t* data() const { return words_; }
    uint64_t& operator[](size_t i) { return words_[i]; }
    uint64_t operator[](size_t i) const { return words_[i]; }
    void fillZero();

private:
    void release();

    uint64_t* words_ = nullptr;
    size_t count_ = 0;
    // The mapping the words lie in, when they were mapped.
    void* mapping_ = nullptr;
};
