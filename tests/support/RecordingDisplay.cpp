/*
 * Turns display calls into data a test can read afterwards. Pieces, boxes and news append to lists
 * that only grow here, while the counter and menu flags keep just the latest value.
 */
#include "RecordingDisplay.h"

void RecordingDisplay::showBoardPiece(int cell, int16_t value)
{
    boardCells.push_back(cell);
    boardValues.push_back(value);
}

void RecordingDisplay::showTargetPiece(int cell, int16_t value)
{
    targetCells.push_back(cell);
    targetValues.push_back(value);
}

void RecordingDisplay::setCounter(const std::string& text)
{
    counter = text;
}

void RecordingDisplay::enableMenuItem(MenuItem item, bool enabled)
{
    switch (item) {
    case MenuItem::RePlay: replayEnabled = enabled; break;
    case MenuItem::GiveUp: giveUpEnabled = enabled; break;
    case MenuItem::SetA: settingsEnabled = enabled; break;
    }
}

void RecordingDisplay::clearStrip()
{
    strip.clear();
    stripItems.clear();
    ++stripClears;
}

void RecordingDisplay::printOnStrip(const std::string& item)
{
    strip += item;
    stripItems.push_back(item);
}

int RecordingDisplay::messageBox(const std::string& title, const std::string& text, int style)
{
    boxes.push_back({title, text, style});
    return answer;
}

bool RecordingDisplay::pumpEvents()
{
    // Counted before the hook runs, so duringPump sees its own pump included; with no hook the
    // answer is true and the game goes on.
    ++pumps;
    return duringPump ? duringPump() : true;
}

void RecordingDisplay::report(const News& told)
{
    reports.emplace_back(told.what, told.flipped);
    news.push_back(told);
}
