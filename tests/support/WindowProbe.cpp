/*
 * Turns cell numbers into pixel positions and uses them to find, click or check the main window's
 * pictures. Looking and clicking both go through childAt, so they meet whichever picture lies in
 * front, as a mouse would. A reader's press goes through the accessibility tree instead.
 * viewsProblem compares the pictures with the shared game state and reports the first mismatch.
 */
#include "WindowProbe.h"

#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "ui/Form1.h"

#include "controls/Twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

QPoint WindowProbe::cellCentre(int cell)
{
    const GameState& g = state();
    // The cell pitch in pixels, as the window lays the cells out.
    const int pitch = state().PitchX / Twips::perPixelX();
    // Cells count row by row from 0: at size 3, cell 5 is column 2, row 1. Half a picture's side
    // then moves from its corner to its middle.
    return QPoint((cell % g.SizeX) * pitch + PieceImage::Side / 2, (cell / g.SizeY) * pitch + PieceImage::Side / 2);
}

PieceImage* WindowProbe::pictureAt(Form1& window, bool board, int cell)
{
    QWidget* area = (board ? window.Picture1 : window.Picture2)->client();
    return qobject_cast<PieceImage*>(area->childAt(cellCentre(cell)));
}

void WindowProbe::clickCell(Form1& window, int cell)
{
    QWidget* area = window.Picture1->client();
    const QPoint centre = cellCentre(cell);
    QWidget* target = area->childAt(centre);
    if (!target)
        target = area;
    // The click needs the target's own coordinates, so the point is converted from the area's.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area, centre));
}

void WindowProbe::pressByReader(Form1& window, int cell)
{
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.Picture1);
    QAccessibleInterface* item = board ? board->child(cell) : nullptr;
    if (item && item->actionInterface())
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QString WindowProbe::viewsProblem(Form1& window)
{
    const GameState& g = state();
    const int n = g.SizeX;
    for (int i = 0; i < MaxCells; ++i) {
        const bool onBoard = i < n * n;
        // On the board both pictures of a cell are visible, one over the other, so visibility
        // alone cannot tell which one the player sees.
        for (PieceImage* image : {window.Image1[i], window.Image2[i], window.Image4[i], window.Image5[i]}) {
            if (image->isVisibleTo(&window) != onBoard)
                return QString("%1(%2) visible: %3").arg(image->objectName()).arg(i).arg(!onBoard);
        }
        if (!onBoard)
            continue;
        PieceImage* front = pictureAt(window, true, i);
        PieceImage* expected = g.Board[i] == CellPlus ? window.Image1[i] : window.Image2[i];
        if (front != expected)
            return QString("board cell %1 shows %2, Board holds %3")
                .arg(i).arg(front ? front->objectName() : "nothing").arg(g.Board[i]);
        PieceImage* targetFront = pictureAt(window, false, i);
        const int16_t targetValue = TargetPatterns::targetValue(g.Pattern, n, i);
        if (targetFront != (targetValue == CellPlus ? window.Image4[i] : window.Image5[i]))
            return QString("target cell %1 disagrees with the pattern table").arg(i);
    }
    // Two target-sized areas side by side: 1444 + 1080 N twips in all, at 15 twips a pixel.
    const int widthPixels = qRound((1444 + 1080 * n) / 15.0);
    // At size 3 that is 4684 twips, 312.27 and so 312 pixels.
    if (window.width() != widthPixels)
        return QString("window is %1 px wide, its board asks for %2").arg(window.width()).arg(widthPixels);
    return {};
}
