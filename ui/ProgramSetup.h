#pragma once

// What every run of the windows takes before the first window is made, the game's and its
// tools' and tests' alike: the program's name and launcher id, its zoom, its own look and Qt's
// texts in Japanese. Needs the QApplication.
class ProgramSetup {
public:
    // At the zoom StartupSettings left for the program to draw (1 unless a scale below 1 was asked).
    static void apply();
    // At a zoom of 0 < zoom <= 1.
    static void apply(double zoom);
};
