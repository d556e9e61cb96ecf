#pragma once
#include <QString>

// The tables every game, hint and search reads, held before any test reads them: each size's
// move table against the move rule worked out afresh from rows and columns, each numbering
// a one-to-one map of cells to bits, and each size set square. A fault found fails the suite
// at its start with a message, where reading the table would crash it later.
class TableCheck {
public:
    // Empty when every table is sound; else what is wrong, first fault first.
    static QString problems();

private:
    static QString moveProblems(int size);
    static QString numberingProblems(int size, int pattern);
};
