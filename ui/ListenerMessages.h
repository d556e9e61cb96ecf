#pragma once
#include <QString>

// The short messages a screen reader speaks as the game goes on.
class ListenerMessages {
public:
    static QString dealt(int count);
    static QString moved(int flipped, int count);
    static QString gaveUp();
    static QString notInPlay();
    // The cell (row and column from 0) that brings the board closer, and the moves still needed.
    static QString hint(int row, int column, int movesLeft);
};
