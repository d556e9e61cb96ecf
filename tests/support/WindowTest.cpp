#include "WindowTest.h"

#include "TableCheck.h"

#include "startup/ProgramSetup.h"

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
    // Every window test plays moves: tables that would crash them fail the suite here.
    const QString tables = TableCheck::problems();
    QVERIFY2(tables.isEmpty(), qPrintable(tables));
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
