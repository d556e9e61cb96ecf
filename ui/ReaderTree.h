#pragma once

class Announcer;
class MainControls;
class PieceGrid;
class QLabel;
class QWidget;

// What screen readers find in the main window: the board and target as grids of cells, the
// target's frame with its counter, the legend in reading order, the announcer; lines and the
// legend's squares are left out.
class ReaderTree {
public:
    static void describe(QWidget* client, MainControls& controls, PieceGrid* board, PieceGrid* target,
                         Announcer* announcer);
    // Before the grids go: the board is no longer watched for what readers are told.
    static void forget(PieceGrid* board);
    // The counter as a reader hears it: "回数 3".
    static void nameCounter(QLabel* counter);
};
