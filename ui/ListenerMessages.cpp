/*
 * Builds the Japanese texts for game events, putting in the numbers the caller passes.
 */
#include "ListenerMessages.h"

QString ListenerMessages::dealt(int count)
{
    return QString("ゲーム開始 回数 %1").arg(count);
}

QString ListenerMessages::moved(int flipped, int count)
{
    return QString("%1マス反転 回数 %2").arg(flipped).arg(count);
}

QString ListenerMessages::gaveUp()
{
    return QStringLiteral("ギブアップしました");
}

QString ListenerMessages::notInPlay()
{
    return QStringLiteral("ゲーム中ではありません");
}

QString ListenerMessages::hint(int row, int column, int movesLeft)
{
    // Row 0, column 2 with 5 moves left gives "ヒント 1行3列 あと 5 手".
    return QString("ヒント %1行%2列 あと %3 手").arg(row + 1).arg(column + 1).arg(movesLeft);
}
