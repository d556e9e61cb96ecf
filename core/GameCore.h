#pragma once
#include "GameDisplay.h"

#include <cstdint>
#include <string>
#include <vector>

class RandomSource;

// The game: moves, laying the target, dealing and replaying, giving up. It reads and writes
// the one GameState and shows everything through a GameDisplay.
class GameCore {
public:
    GameCore(GameDisplay& display, RandomSource& random);

    void plusMove(int cell);
    void diagMove(int cell);
    // The move that matches the piece the cell holds.
    void moveMatchingPiece(int cell);

    void Setpattern();
    // The target laid on the board and no game in play, as after every new layout.
    void resetToTarget();
    void deal();
    void replay();
    void giveUp();
    // After the settings have changed: Replay is withdrawn and its record dropped.
    void forgetRecordedDeal();

private:
    enum class Piece { Plus, Diag };

    // Flips the cell; true when it held a piece.
    bool flip(int cell);

    void move(int cell, Piece piece);
    // Flips the cells the piece on `cell` points at; the cells that held a piece, in order.
    std::vector<int> flipNeighbours(int cell, Piece piece);
    void announceCompletion(Piece piece);
    bool dealPass(int& previous);
    bool drawCell(int previous, int& cell);
    bool letEventsRun();
    int cellFromFraction(double fraction) const;
    void finishDeal();

    GameDisplay& display_;
    RandomSource& random_;
};
