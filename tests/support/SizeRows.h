#pragma once
#include "core/GameState.h"

#include <QtTest>

// A data row for each board size the game offers, "3x3" and so on, in the column "size".
inline void addSizeRows()
{
    QTest::addColumn<int>("size");
    for (int size = MinSize; size <= MaxSize; ++size)
        QTest::addRow("%dx%d", size, size) << size;
}
