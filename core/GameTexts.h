#pragma once

#include <string>

// Every text the game prints into its windows and boxes, beyond the captions the windows are
// built with: the counter, the history strip's numbers, and the three boxes' titles and texts.
// What a screen reader hears lives in words/, the help viewer's phrases in help/HelpWords.
class GameTexts {
public:
    // Every box the game opens carries the program's title.
    static std::string boxTitle();
    static std::string completion(bool plusMove, int count);
    static std::string giveUpQuestion();
    static std::string exitQuestion();

    // The counter as the window prints it: " 3 ".
    static std::string counter(int count);
    // A number item on the history strip: the number with its sign position and a blank.
    static std::string stripNumber(int number);

private:
    // A number as printed with a sign position: " 12", "-3".
    static std::string withSignPosition(int number);
};
