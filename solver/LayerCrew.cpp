#include "LayerCrew.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {
// Fewer words than this are not worth a thread of their own: a layer of the search takes a
// millisecond or two, and each thread more costs every layer its hand-over.
constexpr size_t WordsPerMember = size_t(1) << 16;

// The cores not already busy, at least one.
int freeCores()
{
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    double load = 0;
    if (getloadavg(&load, 1) != 1)
        load = 0;
    return std::clamp(cores - int(load + 0.5), 1, cores);
}
} // namespace

int LayerCrew::membersFor(size_t words, int asked)
{
    return std::clamp(asked > 0 ? asked : freeCores(), 1, int(std::max<size_t>(1, words / WordsPerMember)));
}

LayerCrew::LayerCrew(int members) : members_(members)
{
    for (int part = 1; part < members_; ++part)
        helpers_.emplace_back([this, part] { serve(part); });
}

LayerCrew::~LayerCrew()
{
    // The release of the new round orders the flag before the helpers read it.
    leaving_ = true;
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

// Jobs follow each other within microseconds during a search, sooner than a sleeping thread
// wakes on a busy or virtual machine; so a member spins a little before it sleeps.
template <typename T>
void LayerCrew::awaitChange(const std::atomic<T>& value, T old)
{
    const auto until = std::chrono::steady_clock::now() + SpinFor;
    for (int spins = 0; value.load(std::memory_order_acquire) == old; ++spins) {
        if (spins % 64 == 63 && std::chrono::steady_clock::now() > until) {
            value.wait(old, std::memory_order_acquire);
            continue;
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

void LayerCrew::run(const std::function<void(int)>& job)
{
    job_ = &job;
    busy_.store(members_ - 1, std::memory_order_relaxed);
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    job(0);
    for (int left = busy_.load(std::memory_order_acquire); left != 0; left = busy_.load(std::memory_order_acquire))
        awaitChange(busy_, left);
}

void LayerCrew::serve(int part)
{
    for (uint64_t seen = 0;;) {
        awaitChange(round_, seen);
        seen = round_.load(std::memory_order_acquire);
        if (leaving_)
            return;
        (*job_)(part);
        if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            busy_.notify_one();
    }
}
