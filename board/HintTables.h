#pragma once
#include "solver/Solver.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

// The solver tables the hint key reads, one per board size for the pattern last asked for.
// 3×3 and 4×4 tables take milliseconds and are made at once; a 5×5 table is made off the
// event thread, with ready() sent when it can be read. Only the table of the pattern last
// wanted is kept or made: a search for another is stopped, and a table for another dropped.
// A table that cannot be made (no memory for it, no thread) is no table: the hint says so and
// the game plays on.
class HintTables : public QObject {
    Q_OBJECT
public:
    // Makes one table; for a 5×5 table it runs on the search's own thread.
    using Maker = std::function<std::unique_ptr<Solver>(int size, int pattern, const Solver::Options& options)>;

    explicit HintTables(QObject* parent = nullptr);
    // Stops any search still running; each stops within a step and is waited for.
    ~HintTables() override;

    // The table for the size and pattern, or nullptr while it is being made (the making
    // begins if it has not) or when it cannot be made (making() false then).
    const Solver* tableFor(int size, int pattern);
    // Begins making the table a board of this size and pattern will ask for, so it is there
    // when asked; a 5×5 table for another pattern is given up.
    void prepare(int size, int pattern);
    // True while the 5×5 table for the pattern is being made.
    bool making(int size, int pattern) const;
    // How tables are made from now on: a test holds one back, or has it fail.
    void setMaker(Maker maker) { maker_ = std::move(maker); }

signals:
    void ready();
    // A 5×5 search has ended, with its table complete or stopped.
    void searchEnded(int pattern, bool complete);
    // The 5×5 table last wanted could not be made.
    void failed();

private:
    struct Search {
        QPointer<QThread> thread;
        std::shared_ptr<std::atomic<bool>> stop;
        int pattern;
    };

    void startBuilding(int size, int pattern);
    void stopSearches();

    Maker maker_;
    std::unique_ptr<Solver> tables_[SizeCount];
    // The search for the 5×5 pattern last wanted, while it runs; searches stopped and still
    // winding down.
    std::unique_ptr<Search> current_;
    QList<QPointer<QThread>> stopping_;
};
