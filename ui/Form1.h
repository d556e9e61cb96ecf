#pragma once
#include "GameDisplay.h"
#include "GameCore.h"
#include "GameState.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class Announcer;
class CaptionFrame;
class HeldCloseKeyGuard;
class HintTables;
class Form2;
class Form4;
class LineControl;
class Platform;
class PictureBox;
class PieceGrid;
class PieceImage;
class QAction;
class QLabel;
class QMenu;
class ShapeControl;
class WindowLossWatch;

// The main window: the board, the target picture with the move counter, the flip-point
// legend and the menus. It carries out the game's display operations.
class Form1 : public QMainWindow, public GameDisplay {
    Q_OBJECT
public:
    // Everything the window takes from its surroundings comes through `platform`, which must
    // outlive it.
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    void Init0();
    void Init();
    void Setpattern();

    GameCore& game() { return game_; }
    // The question Exit asks.
    static std::string exitQuestion();
    // The about box while it exists (shown or hidden), else nullptr.
    Form2* aboutBox() const;
    // The board, with its keyboard cursor, and the target picture as grids of cells.
    PieceGrid* boardGrid() const { return board_; }
    PieceGrid* targetGrid() const { return target_; }

    // GameDisplay
    void showBoardPiece(int cell, int16_t value) override;
    void showTargetPiece(int cell, int16_t value) override;
    void setCounter(const std::string& text) override;
    void enableMenuItem(MenuItem item, bool enabled) override;
    void clearStrip() override;
    void printOnStrip(const std::string& item) override;
    int messageBox(const std::string& title, const std::string& text, int style) override;
    bool pumpEvents() override;
    void report(Report what, int flipped) override;

    // Says a message to a screen reader; nothing shows.
    Announcer* announcer() const { return announcer_; }
    // The hint key's answer: the ring on a cell that brings the board one move closer, and the
    // moves still needed said to the listener. Only in play; a 5×5 table may come later.
    void giveHint();
    // The board keys that tell the listener which cells still differ, and the target's piece
    // at the cursor's cell.
    void tellDiffering();
    void tellTargetPiece();

    // The board and target.
    CaptionFrame* Frame3 = nullptr;                  // the board's frame, "Good Luck !"
    PictureBox* Picture1 = nullptr;                  // the board, which takes the keys
    std::array<PieceImage*, MaxCells> Image1{};      // the board's plus pieces, one a cell
    std::array<PieceImage*, MaxCells> Image2{};      // the board's diagonal pieces
    CaptionFrame* Frame2 = nullptr;                  // the target's frame, with the counter
    std::array<QLabel*, 2> Label1{};                 // "回数：" and "完成図"
    QLabel* Label2 = nullptr;                        // the move counter
    LineControl* Line2 = nullptr;                    // the line under the counter
    PictureBox* Picture2 = nullptr;                  // the target picture, only to look at
    std::array<PieceImage*, MaxCells> Image4{};      // the target's plus pieces
    std::array<PieceImage*, MaxCells> Image5{};      // the target's diagonal pieces
    // The legend.
    CaptionFrame* Frame1 = nullptr;                  // the legend's frame, "反転ポイント"
    std::array<PictureBox*, 2> Picture3{};           // the two flip-point pictures
    std::array<PieceImage*, 2> Image3{};             // the piece in the middle of each
    std::array<ShapeControl*, 8> Shape1{};           // the squares each piece flips
    std::array<QLabel*, 5> Label3{};                 // the legend's text, in five pieces
    LineControl* Line1 = nullptr;                    // the line under the menu bar
    // The menus.
    QMenu* Game = nullptr;                           // ゲーム
    QAction* Start = nullptr;                        // スタート: deal
    QAction* RePlay = nullptr;                       // リプレイ: deal the last game again
    QAction* GiveUp = nullptr;                       // ギブアップ
    QAction* Dummy = nullptr;                        // the separator before 終了
    QAction* Fin = nullptr;                          // 終了: the exit item
    QAction* SetA = nullptr;                         // 設定: the settings dialog
    QMenu* Help = nullptr;                           // ヘルプ
    QAction* Index = nullptr;                        // 目次: the help's contents
    QAction* Key_Search = nullptr;                   // キーワードで検索
    QAction* Dummy2 = nullptr;                       // the separator before HELPについて
    QAction* About_Help = nullptr;                   // HELPについて: how to use the help
    QAction* Info = nullptr;                         // バージョン情報: the about box

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildClientArea();
    void buildBoardFrame(QWidget* client);
    void buildTargetFrame(QWidget* client);
    void buildLegend(QWidget* client);
    void buildMenus();
    // True while no box or dialog of this window waits for an answer and the program runs.
    bool acceptsCommands() const;
    // A menu command that runs only while acceptsCommands().
    std::function<void()> command(std::function<void()> run);
    void buildKeyboardAccess();
    void openMenusByKeyboard();
    // What screen readers see of the window's parts beyond the board and target grids.
    void describeForReaders();
    // A key while the bar highlights an item without a menu; true when it was taken.
    bool barItemKey(int key);
    // Gives the board the keys again when the window has them and no menu is in use.
    void returnToBoard();
    void placeLegend();
    void placeCells(int n);
    void sizeFramesAndWindow(int n);
    Form2* ensureAboutBox();
    // The counter as a reader hears it: "回数 3".
    void nameCounter();
    void hintTableReady();
    // "あと N 手" beside the ring, for a moment.
    void showHintTip(int movesLeft);

    void commandExit();
    void commandSettings();
    void commandHelp(uint32_t command);
    void commandAbout();

    Platform& platform_;
    GameCore game_;
    QWidget* client_ = nullptr;
    PieceGrid* board_ = nullptr;
    PieceGrid* target_ = nullptr;
    Form4* form4_ = nullptr;
    QPointer<Form2> form2_;
    Announcer* announcer_ = nullptr;
    HintTables* hints_ = nullptr;
    bool hintWaiting_ = false;
    // The board cells the move in progress has flipped, for its message.
    std::vector<int> flippedCells_;
    // Message boxes and dialogs of this window open at the moment.
    int modalsOpen_ = 0;
    std::unique_ptr<WindowLossWatch> lossWatch_;
    HeldCloseKeyGuard* heldCloseKey_ = nullptr;
};
