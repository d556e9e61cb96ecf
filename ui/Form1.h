#pragma once
#include "CommandGuard.h"
#include "MainControls.h"
#include "MainMenus.h"
#include "core/GameCore.h"
#include "core/GameDisplay.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

class Announcer;
class BoardTeller;
class Form2;
class Form4;
class HeldCloseKeyGuard;
class Platform;
class PieceGrid;
class WindowLossWatch;

// The main window: the board, the target picture with the move counter, the flip-point legend
// and the menus. It carries out the game's display operations and the menus' commands.
//   controls, under their names (Frame3, Picture1, Image1 …):  MainControls.h
//   where they go for a board size:                            MainLayout
//   menu items, under their names (Start, Fin, SetA …):        MainMenus.h
//   the menu bar's keys and where the keys rest:               MenuBarKeys
//   what screen readers find:                                  ReaderTree
//   the board's H, D and T keys:                               BoardTeller
//   when a command is taken:                                   CommandGuard
class Form1 : public QMainWindow, public GameDisplay, public MainControls, public MainMenus {
    Q_OBJECT
public:
    // Everything the window takes from its surroundings comes through `platform`, which must
    // outlive it.
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // The layout that lasts (cell pitch, the legend, the frame height), then the one for the
    // board size with the target laid on the board.
    void Init0();
    void Init();

    GameCore& game() { return game_; }
    // The about box while it exists (shown or hidden), else nullptr.
    Form2* aboutBox() const;
    // The board, with its keyboard cursor, and the target picture as grids of cells.
    PieceGrid* boardGrid() const { return board_; }
    PieceGrid* targetGrid() const { return target_; }
    // Says a message to a screen reader; nothing shows.
    Announcer* announcer() const { return announcer_; }

    // GameDisplay
    void showBoardPiece(int cell, int16_t value) override;
    void showTargetPiece(int cell, int16_t value) override;
    void setCounter(const std::string& text) override;
    void enableMenuItem(MenuItem item, bool enabled) override;
    void clearStrip() override;
    void printOnStrip(const std::string& item) override;
    int messageBox(const std::string& title, const std::string& text, int style) override;
    bool pumpEvents() override;
    void report(const News& news) override;
    void dealEnded() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();
    void connectSettingsKey();
    void refuseMenusWhileABoxWaits();
    void connectBoardClicks();
    void tellBarItem(QAction* item, QAction* menuItem);
    Form2* ensureAboutBox();

    void commandExit();
    void commandSettings();
    void commandHelp(uint32_t command);
    void commandAbout();

    Platform& platform_;
    GameCore game_;
    CommandGuard guard_;
    QWidget* client_ = nullptr;                      // the green area under the menu bar
    PieceGrid* board_ = nullptr;
    PieceGrid* target_ = nullptr;
    Form4* form4_ = nullptr;                         // the hidden window the frame height is measured on
    QPointer<Form2> form2_;                          // the about box, made when first needed
    Announcer* announcer_ = nullptr;
    BoardTeller* teller_ = nullptr;
    std::unique_ptr<WindowLossWatch> lossWatch_;
    HeldCloseKeyGuard* heldCloseKey_ = nullptr;
};
