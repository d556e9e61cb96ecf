#pragma once
#include "Form1.h"
#include "ModalDriver.h"
#include "TestPlatform.h"

#include <QString>
#include <cstdint>
#include <memory>

// The main window every window test starts from, made the same way for each: the game's state
// reset, the deal's random source seeded from the test's and its row's names (the same seed
// every run), the window shown and waited for until it has the keys. At the end, whatever
// modal window is still open is closed and reported, and so is a deal that never ended.
class WindowFixture {
public:
    // For init(): false when the window never became active.
    bool open();
    // For cleanup(): what went wrong, or nothing. A failed test's seed is printed.
    QString close();
    static uint32_t seedForThisTest();

    TestPlatform platform;
    ModalDriver modals;
    std::unique_ptr<Form1> window;
};
