#pragma once
#include <QObject>
#include <functional>

class Announcer;
class HintTables;
class PieceGrid;

// Answers the board's listening keys: H, the hint (the ring on a cell that brings the board
// one move closer, the moves still needed said and shown beside it; only in play, and a 5×5
// table may come later, or be told unavailable), D, which cells still differ, T, the target's
// piece at the cursor's cell, and a jump's first digit, the row it chose. Each answers only
// while the window takes commands.
class BoardTeller : public QObject {
    Q_OBJECT
public:
    // `accepts` tells whether a key may act now (no box waiting, the program not ending).
    BoardTeller(PieceGrid* board, Announcer* announcer, std::function<bool()> accepts, QObject* parent);

    // Begins making the hint's table for a board of this size and pattern, before the first
    // hint asks for it.
    void prepare(int size, int pattern);

private:
    void giveHint();
    void tellDiffering();
    void tellTargetPiece();
    void tableReady();
    // A 5×5 table asked for could not be made.
    void tableFailed();
    void tellHintUnavailable();
    // The hint's words beside the ring ("あと N 手"), for a moment.
    void showTip(const QString& text);

    PieceGrid* board_;
    Announcer* announcer_;
    std::function<bool()> accepts_;
    HintTables* hints_;
    bool hintWaiting_ = false;
};
