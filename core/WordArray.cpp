#include "WordArray.h"

#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {
// Below this the allocator's own pools serve better than a mapping of whole pages.
constexpr size_t MappedFromBytes = size_t(1) << 16;
} // namespace

WordArray::WordArray(size_t count) : count_(count)
{
    const size_t bytes = count * sizeof(uint64_t);
    if (bytes >= MappedFromBytes) {
        // Fresh anonymous pages read as zero.
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        words_ = static_cast<uint64_t*>(pages);
        mapped_ = true;
        // Large pages where the system has them: the search sweeps the whole array, and
        // fewer, larger pages spare it thousands of page faults and translation misses.
        madvise(pages, bytes, MADV_HUGEPAGE);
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
      mapped_(std::exchange(other.mapped_, false))
{
}

WordArray& WordArray::operator=(WordArray&& other) noexcept
{
    if (this != &other) {
        release();
        words_ = std::exchange(other.words_, nullptr);
        count_ = std::exchange(other.count_, 0);
        mapped_ = std::exchange(other.mapped_, false);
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
    if (mapped_)
        munmap(words_, count_ * sizeof(uint64_t));
    else
        delete[] words_;
    words_ = nullptr;
}
