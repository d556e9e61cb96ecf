#pragma once
#include "Solver.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <memory>

// The solver tables the hint key reads, one per board size for the pattern last asked for.
// 3×3 and 4×4 tables take milliseconds and are made at once; a 5×5 table takes about a second
// and is made off the event thread, with ready() sent when it can be read.
class HintTables : public QObject {
    Q_OBJECT
public:
    explicit HintTables(QObject* parent = nullptr);
    ~HintTables() override;

    // The table for the size and pattern, or nullptr while it is being made.
    const Solver* tableFor(int size, int pattern);

signals:
    void ready();

private:
    void startBuilding(int size, int pattern);

    std::unique_ptr<Solver> tables_[3];
    // The pattern last asked for at 5×5 while its table was missing, or -1.
    int wantedPattern_ = -1;
    QList<QPointer<QThread>> workers_;
};
