#pragma once
#include <QPoint>
#include <QString>

class Form1;
class PieceImage;
class QWidget;

// Looks at the main window as a player sees it, and acts on it as a player would.
class WindowProbe {
public:
    // Where cell i's picture sits, in the coordinates of the board's or target's area.
    static QPoint cellCentre(int cell);
    // The picture a player sees at cell i of the board (true) or target view (false).
    static PieceImage* pictureAt(Form1& window, bool board, int cell);
    static void clickCell(Form1& window, int cell);
    // Presses a board cell through its accessibility action, as a screen reader does; the
    // move follows from the event loop.
    static void pressByReader(Form1& window, int cell);
    // An empty string when every visible picture agrees with Board and the target table, the
    // cells beyond the board are hidden and the window has the size of its board; else what
    // is wrong.
    static QString viewsProblem(Form1& window);
};
