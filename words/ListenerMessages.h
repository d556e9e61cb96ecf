#pragma once
#include <QString>
#include <vector>

// The short messages a screen reader speaks as the game goes on. Cells are told by row and
// column from 1 ("2行3列"), pieces as the legend names them, and a board cell as 一致 where
// it holds the target's piece and 不一致 where it does not.
class ListenerMessages {
public:
    // Play begins: the count and the cells that differ from the target, as differing() tells them.
    static QString dealt(int count, const std::vector<int>& differingCells, int size);
    // A move: the cells it flipped, the count, and how many cells still differ.
    static QString moved(const std::vector<int>& flipped, int size, int count, int differing);
    static QString gaveUp();
    // A press or a key of play while no game is in play, with how to begin one.
    static QString notInPlay();
    // The board's keys, told once as the keys first reach it, and where the rest is.
    static QString boardKeys();
    // The first digit of a jump, taken: the row it chose ("2行").
    static QString rowTyped(int row);
    // A menu of the bar the keys come to, and the bar's one command, 設定.
    // With the item the keys are on where the reader has not said it ("ヘルプ メニュー 目次").
    static QString menuNamed(const QString& title, const QString& item = QString());
    static QString settingsCommand(bool offered);
    // S on the board in play: the settings wait for the game's end.
    static QString settingsRefused();
    // The settings dialog's keys, told as it opens.
    static QString settingsKeys();
    // The cell that brings the board closer, as the board shows it, and the moves still needed.
    static QString hint(int cell, int size, bool plus, bool matches, int movesLeft);
    // The first 5×5 hint of a pattern while its table is still being made.
    static QString hintComing();
    // The hint's table could not be made (no memory, no thread for it): the game plays on.
    static QString hintUnavailable();
    // The cells still differing from the target, or that none do.
    static QString differing(const std::vector<int>& cells, int size);
    // Where the game stands, on asking: the count and the cells that differ.
    static QString standing(int count, const std::vector<int>& differingCells, int size);
    // The target's piece at the cell.
    static QString targetPiece(int cell, int size, bool plus);
    // A cell of the target picture as a reader meets it ("完成図 2行3列 コマ").
    static QString targetCell(int row, int column, bool plus);
    // The counter as a reader meets it ("回数 3"), from what it shows.
    static QString counter(const QString& shown);
    // The legend's picture of a piece, as a reader meets it: what a click on it flips.
    static QString legendPiece(bool plus);
    // The settings dialog's two groups.
    static QString sizeGroup();
    static QString patternGroup();
    // A target picture in brief, as a pattern option of the settings tells it: where its
    // diagonal pieces stand (the other cells hold the plus piece).
    static QString targetPieces(int size, const std::vector<int>& diagonalCells);
    // As a size option tells it: the pattern chosen, then its target at that size.
    static QString targetAtSize(int pattern, int size, const std::vector<int>& diagonalCells);

    // The about box's record of the deal as its numbers (or that there are none yet) when
    // shown, or that it hides again.
    static QString strip(bool shown, const QString& numbers);

    // "あと 3 手": the moves still needed, as the hint says it and its tip shows it.
    static QString movesLeft(int moves);
    // "2行3列"
    static QString place(int cell, int size);
    static QString rowAndColumn(int row, int column);
    static QString piece(bool plus);
    static QString rightness(bool matches);
};
