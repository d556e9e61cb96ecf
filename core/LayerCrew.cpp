#include "LayerCrew.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Fewer words than this are not worth a thread of their own.
constexpr size_t WordsPerMember = size_t(1) << 14;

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

LayerCrew::LayerCrew(int members) : members_(members), start_(members), done_(members)
{
    for (int part = 1; part < members_; ++part)
        helpers_.emplace_back([this, part] { serve(part); });
}

LayerCrew::~LayerCrew()
{
    // The barrier orders the flag before the helpers read it.
    leaving_ = true;
    start_.arrive_and_wait();
    for (std::thread& helper : helpers_)
        helper.join();
}

void LayerCrew::run(const std::function<void(int)>& job)
{
    job_ = &job;
    start_.arrive_and_wait();
    job(0);
    done_.arrive_and_wait();
}

void LayerCrew::serve(int part)
{
    for (;;) {
        start_.arrive_and_wait();
        if (leaving_)
            return;
        (*job_)(part);
        done_.arrive_and_wait();
    }
}
