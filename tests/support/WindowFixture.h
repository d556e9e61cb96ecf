#pragma once
#include "ModalDriver.h"
#include "TestPlatform.h"
#include "ui/Form1.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    // A key through the window system, as a key arrives: to an open menu, else to the main
    // window, which hands it to the focus past its shortcuts.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keys(const QList<int>& sequence);
    // The board's cursor moved onto the cell by arrow keys, from wherever it was.
    void moveCursorTo(int cell);
    // The board size and pattern, as the settings choose them.
    void layOut(int size, int pattern);
    // The window laid out anew at another size, the pattern kept.
    void resize(int size);
    // The messages said to the listener while `action` runs, each once it has gone out.
    QStringList heardAfter(const std::function<void()>& action);
    // The window as it looks now, once what waits to be drawn is drawn.
    QImage grab();

    TestPlatform platform;
    ModalDriver modals;
    std::unique_ptr<Form1> window;
};
