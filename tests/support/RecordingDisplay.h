#pragma once
#include "core/GameDisplay.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A display that writes down every operation the game asks for, answers message boxes with a
// chosen button and lets a test act inside the event pump.
class RecordingDisplay : public GameDisplay {
public:
    struct Box {
        std::string title, text;
        int style;
    };

    void showBoardPiece(int cell, int16_t value) override;
    void showTargetPiece(int cell, int16_t value) override;
    void setCounter(const std::string& text) override;
    void enableMenuItem(MenuItem item, bool enabled) override;
    void clearStrip() override;
    void printOnStrip(const std::string& item) override;
    int messageBox(const std::string& title, const std::string& text, int style) override;
    bool pumpEvents() override;
    void report(const News& news) override;
    void dealEnded() override { ++dealsEnded; }

    // Cells whose board picture was brought to the front, in order.
    std::vector<int> boardCells;
    std::vector<int16_t> boardValues;
    std::vector<int> targetCells;
    std::vector<int16_t> targetValues;
    std::string counter;
    bool replayEnabled = false, giveUpEnabled = false, settingsEnabled = true;
    std::string strip;
    std::vector<std::string> stripItems;
    int stripClears = 0;
    std::vector<Box> boxes;
    int answer = AnswerOk;
    int pumps = 0;
    // What the listener was told, in order, with the cells each report named.
    std::vector<std::pair<Report, std::vector<int>>> reports;
    // The whole news of each report, and how often a deal ended.
    std::vector<News> news;
    int dealsEnded = 0;
    // Runs inside the pump; returning false says the program is ending.
    std::function<bool()> duringPump;
};
