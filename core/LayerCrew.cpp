#include "LayerCrew.h"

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
