#include "WordArray.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {
// Below this the allocator's own pools serve better than a mapping of whole pages.
constexpr size_t MappedFromBytes = size_t(1) << 16;
// The system's large pages: an array of at least one starts on one, so each large page it
// fills is one page; the rest of it lies in ordinary pages, taken only as far as it is used.
constexpr size_t LargePage = size_t(2) << 20;
constexpr size_t Page = 4096;

size_t mappedBytes(size_t count)
{
    return (count * sizeof(uint64_t) + Page - 1) / Page * Page;
}

// Fresh pages, which read as zero, of `bytes`; starting on a large page where there is one to fill.
void* mapFresh(size_t bytes)
{
    const size_t align = bytes < LargePage ? 0 : LargePage;
    void* pages = mmap(nullptr, bytes + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    if (align == 0)
        return pages;
    const auto start = reinterpret_cast<uintptr_t>(pages);
    const uintptr_t aligned = (start + align - 1) / align * align;
    if (aligned > start)
        munmap(pages, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + bytes), start + align - aligned);
    return reinterpret_cast<void*>(aligned);
}
} // namespace

WordArray::WordArray(size_t count) : count_(count)
{
    const size_t bytes = count * sizeof(uint64_t);
    if (bytes >= MappedFromBytes) {
        void* pages = mapFresh(mappedBytes(count));
        mapping_ = pages;
        words_ = static_cast<uint64_t*>(pages);
        // Large pages where the system has them: the search sweeps the whole array, and
        // fewer, larger pages spare it thousands of page faults and translation misses.
        madvise(pages, mappedBytes(count), MADV_HUGEPAGE);
        // Every page taken at once, already zero, rather than a fault at a time as the search
        // (perhaps on several threads) first writes it.
        madvise(pages, mappedBytes(count), MADV_POPULATE_WRITE);
    } else {
        words_ = new uint64_t[count ? count : 1]();
    }
}

WordArray::WordArray(const WordArray& other) : WordArray(other.count_)
{
    std::memcpy(words_, other.words_, count_ * sizeof(uint64_t));
}

WordArray& WordArray::operator=(const WordArray& other)
{
    if (this != &other)
        *this = WordArray(other);
    return *this;
}

WordArray::~WordArray()
{
    release();
}

WordArray::WordArray(WordArray&& other) noexcept
    : words_(std::exchange(other.words_, nullptr)), count_(std::exchange(other.count_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr))
{
}

WordArray& WordArray::operator=(WordArray&& other) noexcept
{
    if (this != &other) {
        release();
        words_ = std::exchange(other.words_, nullptr);
        count_ = std::exchange(other.count_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
    }
    return *this;
}

void WordArray::fillZero()
{
    std::memset(words_, 0, count_ * sizeof(uint64_t));
}

void WordArray::release()
{
    if (!words_)
        return;
    if (mapping_)
        munmap(mapping_, mappedBytes(count_));
    else
        delete[] words_;
    words_ = nullptr;
}
