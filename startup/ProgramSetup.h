#pragma once

// What every run of the windows takes before the first window is made, the game's and its
// tools' and tests' alike: the program's name and launcher id, its own look and Qt's texts in
// Japanese. Needs the QApplication.
class ProgramSetup {
public:
    // The fonts follow the zoom set by then.
    static void apply();
};
