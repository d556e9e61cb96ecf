#include "HintTables.h"

#include <QDeadlineTimer>
#include <exception>

namespace {
// Sizes up to this one are searched on the event thread: a few milliseconds.
constexpr int LargestQuickSize = 4;
// How long the tables going wait for a stopped search to end.
constexpr int StoppingWaitMs = 10000;
} // namespace

HintTables::HintTables(QObject* parent)
    : QObject(parent), maker_([](int size, int pattern, const Solver::Options& options) {
          return std::make_unique<Solver>(size, pattern, options);
      })
{
}

HintTables::~HintTables()
{
    stopSearches();
    // A stopped search ends within a step. One that does not end in a long while is let go on
    // its own, which it can be, holding nothing of these tables: the program is not held up.
    for (const QPointer<QThread>& thread : stopping_)
        if (thread && !thread->wait(QDeadlineTimer(StoppingWaitMs))) {
            thread->setParent(nullptr);
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        }
}

const Solver* HintTables::tableFor(int size, int pattern)
{
    std::unique_ptr<Solver>& table = tables_[size - MinSize];
    if (table && table->pattern() == pattern)
        return table.get();
    if (size <= LargestQuickSize) {
        try {
            table = maker_(size, pattern, Solver::Options());
        } catch (const std::exception&) {
            table.reset();
        }
        return table.get();
    }
    if (!making(size, pattern))
        startBuilding(size, pattern);
    return nullptr;
}

void HintTables::prepare(int size, int pattern)
{
    std::unique_ptr<Solver>& table = tables_[size - MinSize];
    if (size <= LargestQuickSize) {
        // Large tables are kept only for their size: another size gives them back.
        for (int large = LargestQuickSize + 1; large <= MaxSize; ++large)
            tables_[large - MinSize].reset();
        stopSearches();
        return;
    }
    if (table && table->pattern() == pattern)
        return;
    // The memory of a table no longer wanted goes back before the next one is made.
    table.reset();
    if (!making(size, pattern))
        startBuilding(size, pattern);
}

bool HintTables::making(int size, int pattern) const
{
    return size > LargestQuickSize && current_ && current_->pattern == pattern;
}

void HintTables::stopSearches()
{
    if (!current_)
        return;
    current_->stop->store(true);
    stopping_.append(current_->thread);
    current_.reset();
}

void HintTables::startBuilding(int size, int pattern)
{
    stopSearches();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::unique_ptr<Solver>>();
    QThread* thread = QThread::create([maker = maker_, result, stop, size, pattern] {
        Solver::Options options;
        // One thread: a table takes some tens of milliseconds, and threads that must meet at
        // every layer only wait for each other on a machine busy with other work.
        options.threads = 1;
        options.stop = stop.get();
        // An exception leaving the thread would end the program; no memory is no table.
        try {
            *result = maker(size, pattern, options);
        } catch (const std::exception&) {
            result->reset();
        }
    });
    connect(thread, &QThread::finished, this, [this, thread, result, stop, size, pattern] {
        stopping_.removeAll(thread);
        thread->deleteLater();
        const bool complete = *result && (*result)->complete();
        emit searchEnded(pattern, complete);
        if (stop->load())
            return;
        current_.reset();
        if (!complete) {
            emit failed();
            return;
        }
        tables_[size - MinSize] = std::move(*result);
        emit ready();
    });
    thread->setParent(this);
    current_ = std::make_unique<Search>(Search{thread, stop, pattern});
    thread->start(QThread::LowPriority);
    // A thread the system would not start (no memory for its stack) is not running, nor
    // finished: no search.
    if (!thread->isRunning() && !thread->isFinished()) {
        current_.reset();
        thread->deleteLater();
    }
}
