#pragma once

class MainControls;
class QWidget;
struct GameState;

// The main window's layout, worked out in twips: the cell pitch, the legend, and for a board
// size where every cell, frame and line goes and how large the window is. It only places;
// what the pieces show is the game's.
class MainLayout {
public:
    // The pitch, 36 pixels at the program's zoom, set into the game's record.
    static void setCellPitch(GameState& g);
    // The legend's pictures, squares and text, and its frame's size. Once, after the pitch.
    static void placeLegend(MainControls& controls, const GameState& g);
    // Every cell of the board and target for g.SizeX, the frames around them, the legend
    // below, and the window's size (the window keeps its place).
    static void layOutForSize(QWidget& window, MainControls& controls, const GameState& g);

private:
    static void placeCells(MainControls& controls, const GameState& g);
    static void sizeFramesAndWindow(QWidget& window, MainControls& controls, const GameState& g);
};
