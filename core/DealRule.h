#pragma once

// How a deal scrambles the target: passes of 2N clicks on an N×N board, never on the same
// cell twice in a row (the pass after the first goes on from the last cell of the one before),
// and a pass that ends back on the target is followed by another. The game deals by it, and
// the tips' figures count the boards it can give.
class DealRule {
public:
    static constexpr int movesPerPass(int size) { return 2 * size; }
    // Whether `cell` may be clicked after `previous` (-1 before the first click).
    static constexpr bool mayFollow(int previous, int cell) { return cell != previous; }
};
