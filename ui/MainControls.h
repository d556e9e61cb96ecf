#pragma once
#include "core/GameState.h"

#include <array>

class CaptionFrame;
class LineControl;
class PictureBox;
class PieceImage;
class QLabel;
class QWidget;
class ShapeControl;

// The main window's controls under their fixed names, made once into the window's client area
// (the green background). Where they go for a board size is MainLayout's business; what they
// show, the window's.
class MainControls {
public:
    void build(QWidget* client);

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

private:
    void buildBoardFrame(QWidget* client);
    void buildTargetFrame(QWidget* client);
    void buildLegend(QWidget* client);
};
