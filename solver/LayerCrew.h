#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A few threads kept for one search, so each layer is shared out without starting threads
// anew: run() hands every member its part of one job and returns when all are done.
class LayerCrew {
public:
    explicit LayerCrew(int members);
    ~LayerCrew();
    LayerCrew(const LayerCrew&) = delete;
    LayerCrew& operator=(const LayerCrew&) = delete;

    int members() const { return members_; }
    // How many members a job over `words` words is worth: `asked` (0 for the cores the machine
    // has free), no more than one for each 65,536 words, at least one.
    static int membersFor(size_t words, int asked = 0);
    // Runs job(part) for every part from 0 to members() - 1 at once, part 0 on the calling
    // thread.
    void run(const std::function<void(int part)>& job);

private:
    static constexpr std::chrono::microseconds SpinFor{200};
    template <typename T>
    static void awaitChange(const std::atomic<T>& value, T old);
    void serve(int part);

    int members_;
    // Counts the jobs handed out; the helpers still at the current one.
    std::atomic<uint64_t> round_ = 0;
    std::atomic<int> busy_ = 0;
    const std::function<void(int)>* job_ = nullptr;
    bool leaving_ = false;
    std::vector<std::thread> helpers_;
};
