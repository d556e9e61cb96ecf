#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Everything the game shows or asks goes through these operations; the windows implement them.
class GameDisplay {
public:
    enum class MenuItem { RePlay, GiveUp, SetA };

    // Message box styles: the sum of a button set (0 OK, 1 OK and Cancel, 4 Yes and No) and
    // an icon (0x30 exclamation, 0x40 information). Answers name the button pressed.
    static constexpr int StyleOk = 0;
    static constexpr int StyleYesNoExclamation = 52;
    static constexpr int StyleOkCancelInformation = 65;
    static constexpr int AnswerOk = 1;
    static constexpr int AnswerCancel = 2;
    static constexpr int AnswerYes = 6;
    static constexpr int AnswerNo = 7;

    // What a player who cannot see the board is told happened; the windows word it.
    enum class Report {
        Dealt,    // a deal or replay has ended and play begins, the count at 0
        Moved,    // a move in play that did not complete the game; `flipped` are the cells it turned
        GaveUp,   // the player abandoned the game
        NotInPlay // a click while no game is in play, which does nothing
    };

    virtual ~GameDisplay() = default;

    // Brings the picture for `value` (CellPlus or CellDiag) of cell i to the front.
    virtual void showBoardPiece(int cell, int16_t value) = 0;
    virtual void showTargetPiece(int cell, int16_t value) = 0;
    virtual void setCounter(const std::string& text) = 0;
    virtual void enableMenuItem(MenuItem item, bool enabled) = 0;
    virtual void clearStrip() = 0;
    virtual void printOnStrip(const std::string& item) = 0;
    // Modal; returns the button pressed.
    virtual int messageBox(const std::string& title, const std::string& text, int style) = 0;
    // Lets pending window events run. Returns false once the program is ending, after which
    // the caller must run no further game code.
    virtual bool pumpEvents() = 0;
    // What a report carries, worked out once by the game: the cells a move turned, in the order
    // it turned them (empty for every other report), the count, and the cells that still differ
    // from the target, in reading order (empty where no game is in play).
    struct News {
        Report what;
        std::vector<int> flipped;
        int count = 0;
        std::vector<int> differing;
    };
    // Tells the listener; shows nothing.
    virtual void report(const News& news) = 0;
    // A deal or replay has ended and play begins: what play needs (the hint's table) may be
    // made now. Called before the Dealt report.
    virtual void dealEnded() = 0;
};
