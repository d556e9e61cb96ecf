#include "HintTables.h"

namespace {
constexpr int SmallestSize = 3;
// Sizes up to this one are searched on the event thread: a few milliseconds.
constexpr int LargestQuickSize = 4;
} // namespace

HintTables::HintTables(QObject* parent) : QObject(parent)
{
}

HintTables::~HintTables()
{
    // A worker still searching owns its table alone; it is let finish and the table dropped.
    for (const QPointer<QThread>& worker : workers_)
        if (worker)
            worker->wait();
}

const Solver* HintTables::tableFor(int size, int pattern)
{
    std::unique_ptr<Solver>& table = tables_[size - SmallestSize];
    if (table && table->pattern() == pattern)
        return table.get();
    if (size <= LargestQuickSize) {
        table = std::make_unique<Solver>(size, pattern);
        return table.get();
    }
    if (wantedPattern_ != pattern)
        startBuilding(size, pattern);
    return nullptr;
}

void HintTables::startBuilding(int size, int pattern)
{
    wantedPattern_ = pattern;
    auto result = std::make_shared<std::unique_ptr<Solver>>();
    QThread* worker = QThread::create([result, size, pattern] { *result = std::make_unique<Solver>(size, pattern); });
    connect(worker, &QThread::finished, this, [this, worker, result, size, pattern] {
        workers_.removeAll(worker);
        worker->deleteLater();
        // A table for a pattern no longer wanted is dropped.
        if (pattern != wantedPattern_)
            return;
        wantedPattern_ = -1;
        tables_[size - SmallestSize] = std::move(*result);
        emit ready();
    });
    worker->setParent(this);
    workers_.append(worker);
    worker->start(QThread::LowPriority);
}
