#include "WindowTest.h"

#include "ui/ProgramSetup.h"

#include <QTest>

void WindowTest::initTestCase()
{
    setUpProgram();
}

void WindowTest::init()
{
    openWindow();
}

void WindowTest::cleanup()
{
    closeWindow();
}

void WindowTest::setUpProgram()
{
    // What ships is what is tested: the program's own look and texts.
    ProgramSetup::apply();
}

void WindowTest::openWindow()
{
    QVERIFY2(fixture_.open(), "the main window never became active");
}

void WindowTest::closeWindow()
{
    const QString problems = fixture_.close();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}
