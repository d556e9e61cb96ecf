/*
 * Turns plain facts about the game, such as cell indexes, counts and flags, into the Japanese text
 * to be spoken. The methods keep no state, so they can be called in any order. Longer messages are
 * put together from shorter ones: dealt() extends standing(), which joins counter() and
 * differing(). Cell lists pass through places() and place() to rowAndColumn(), so a change of
 * wording there reaches each message that names a cell.
 */
#include "ListenerMessages.h"

#include <QStringList>
#include <algorithm>

namespace {
// The cells in reading order.
QString places(std::vector<int> cells, int size)
{
    // The vector is taken by value, so sorting leaves the caller's order alone.
    std::sort(cells.begin(), cells.end());
    QStringList named;
    for (int cell : cells)
        named << ListenerMessages::place(cell, size);
    return named.join(' ');
}
} // namespace

QString ListenerMessages::place(int cell, int size)
{
    // Cells are numbered from 0 along each row, with size cells to a row, so size must not be 0.
    // Cell 5 at size 3 gives row 1, column 2, told as "2行3列".
    return rowAndColumn(cell / size, cell % size);
}

QString ListenerMessages::piece(bool plus)
{
    return plus ? QStringLiteral("キャラクタ") : QStringLiteral("コマ");
}

QString ListenerMessages::rightness(bool matches)
{
    return matches ? QStringLiteral("一致") : QStringLiteral("不一致");
}

QString ListenerMessages::dealt(int count, const std::vector<int>& differingCells, int size)
{
    return QStringLiteral("ゲーム開始 ") + standing(count, differingCells, size);
}

QString ListenerMessages::moved(const std::vector<int>& flipped, int size, int count, int differing)
{
    // Each arg() call fills the lowest markers still open, so the calls must keep this order.
    // Cells {4, 0} at size 3, count 2 and 5 differing give "2マス反転 1行1列 2行2列 回数 2 不一致 5マス".
    return QString("%1マス反転 %2 %3 不一致 %4マス")
        .arg(flipped.size()).arg(places(flipped, size), counter(QString::number(count))).arg(differing);
}

QString ListenerMessages::gaveUp()
{
    return QStringLiteral("ギブアップしました");
}

QString ListenerMessages::notInPlay()
{
    return QStringLiteral("ゲーム中ではありません ゲーム メニューのスタートで始めます");
}

QString ListenerMessages::boardKeys()
{
    return QStringLiteral("矢印キーでマスを選び、スペースキーかEnterキーでクリックします。"
                          "キャラクタは上下左右のマスを、コマは斜めのマスを反転します。"
                          "F10 キーでメニュー、S キーで設定、ヘルプはヘルプ メニューの目次です");
}

QString ListenerMessages::rowTyped(int row)
{
    // The row is told as given, already counted from 1, unlike rowAndColumn(), which adds 1.
    return QString("%1行").arg(row);
}

QString ListenerMessages::menuNamed(const QString& title, const QString& item)
{
    return title + QStringLiteral(" メニュー") + (item.isEmpty() ? QString() : ' ' + item);
}

QString ListenerMessages::settingsCommand(bool offered)
{
    return offered ? QStringLiteral("コマンド 設定ウィンドウを開きます") : QStringLiteral("コマンド ゲーム中は使えません");
}

QString ListenerMessages::settingsRefused()
{
    return QStringLiteral("設定 ゲーム中は使えません");
}

QString ListenerMessages::settingsKeys()
{
    return QStringLiteral("数字キーで大きさ、Ctrl と数字キーで完成図");
}

QString ListenerMessages::hint(int cell, int size, bool plus, bool matches, int movesLeft)
{
    // The class name is needed here because the parameter movesLeft hides the method of that name.
    return QString("ヒント %1 %2 %3 %4").arg(place(cell, size), piece(plus), rightness(matches), ListenerMessages::movesLeft(movesLeft));
}

QString ListenerMessages::hintComing()
{
    return QStringLiteral("ヒントを準備しています");
}

QString ListenerMessages::hintUnavailable()
{
    return QStringLiteral("メモリが足りないため、いまはヒントを使えません");
}

QString ListenerMessages::differing(const std::vector<int>& cells, int size)
{
    if (cells.empty())
        return QStringLiteral("すべて一致");
    return QString("不一致 %1マス %2").arg(cells.size()).arg(places(cells, size));
}

QString ListenerMessages::standing(int count, const std::vector<int>& differingCells, int size)
{
    return counter(QString::number(count)) + ' ' + differing(differingCells, size);
}

QString ListenerMessages::targetPieces(int size, const std::vector<int>& diagonalCells)
{
    if (diagonalCells.empty())
        return QStringLiteral("すべてキャラクタ");
    return QString("コマ %1マス %2 ほかはキャラクタ").arg(diagonalCells.size()).arg(places(diagonalCells, size));
}

QString ListenerMessages::targetAtSize(int pattern, int size, const std::vector<int>& diagonalCells)
{
    // Patterns are counted from 0 in the code and from 1 in speech: pattern 0 is told as
    // "Pattern1".
    return QString("Pattern%1 %2").arg(pattern + 1).arg(targetPieces(size, diagonalCells));
}

QString ListenerMessages::strip(bool shown, const QString& numbers)
{
    if (!shown)
        return QStringLiteral("記録を隠しました");
    // Line breaks and runs of spaces become single spaces and the ends are trimmed, so text of
    // whitespace alone counts as no record.
    const QString told = numbers.simplified();
    return told.isEmpty() ? QStringLiteral("記録 なし")
                          : QStringLiteral("記録（スタートでクリックされたマスの番号、左上が 0） ") + told;
}

QString ListenerMessages::targetPiece(int cell, int size, bool plus)
{
    return targetCell(cell / size, cell % size, plus);
}

QString ListenerMessages::targetCell(int row, int column, bool plus)
{
    return QString("完成図 %1 %2").arg(rowAndColumn(row, column), piece(plus));
}

QString ListenerMessages::counter(const QString& shown)
{
    return QStringLiteral("回数 ") + shown;
}

QString ListenerMessages::legendPiece(bool plus)
{
    return plus ? QStringLiteral("キャラクタは上下左右の水色のマスを反転") : QStringLiteral("コマは斜めの黄色のマスを反転");
}

QString ListenerMessages::sizeGroup()
{
    return QStringLiteral("Size 盤の大きさ");
}

QString ListenerMessages::patternGroup()
{
    return QStringLiteral("Pattern 完成図");
}

QString ListenerMessages::rowAndColumn(int row, int column)
{
    // Both arguments count from 0; the shift to spoken numbers happens here, so callers must not
    // add 1 themselves.
    return QString("%1行%2列").arg(row + 1).arg(column + 1);
}

QString ListenerMessages::movesLeft(int moves)
{
    return QString("あと %1 手").arg(moves);
}
