#pragma once
#include "GameDisplay.h"

#include <cstdint>
#include <string>

class RandomSource;

// The game's routines: moves, laying the target, dealing and replaying, giving up.
// It reads and writes the one GameState and shows everything through a GameDisplay.
class Game {
public:
    Game(GameDisplay& display, RandomSource& random);

    void flip(int cell);
    void plusMove(int cell);
    void diagMove(int cell);
    // The move that matches the piece the cell holds.
    void moveOn(int cell);

    void Setpattern();
    void deal();
    void replay();
    void giveUp();
    // After the settings have changed: Replay is withdrawn and its record dropped.
    void forgetRecordedDeal();

    static std::string counterText(int count);
    static std::string numberItem(int number);
    static std::string completionText(bool plusMove, int count);
    // A number as printed with a sign position: " 12", "-3".
    static std::string withSignPosition(int number);

private:
    enum class Piece { Plus, Diag };

    void move(int cell, Piece piece);
    void flipPlusNeighbours(int column, int row);
    void flipDiagNeighbours(int column, int row);
    void announceCompletion(Piece piece);
    bool dealPass(int& previous);
    bool drawCell(int previous, int& cell);
    bool letEventsRun();
    int cellFromFraction(double fraction) const;
    void finishDeal();

    GameDisplay& display_;
    RandomSource& random_;
};
