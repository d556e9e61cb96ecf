#pragma once
#include "WindowFixture.h"

#include <QObject>

// The base of every window test: the program's own look and texts set up once, and before each
// test a fresh main window from WindowFixture, checked after it for modal windows left open
// and deals that never ended. A test that needs more around each test declares its own
// init() or cleanup() and calls openWindow() or closeWindow() from it.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    void setUpProgram();
    void openWindow();
    void closeWindow();

    WindowFixture fixture_;
    TestPlatform& platform_ = fixture_.platform;
    ModalDriver& modals_ = fixture_.modals;
    std::unique_ptr<Form1>& window_ = fixture_.window;
};
