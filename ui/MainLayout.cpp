/*
 * Works out the main window's geometry in twips, each step measuring what the steps before it
 * placed. setCellPitch comes first, since everything else multiplies the pitch; placeLegend then
 * fixes the legend's size, and layOutForSize can be repeated for each new board size. Within that,
 * sizes grow outwards from the last cell to the picture boxes, their frames, the legend's position
 * and the window. The controls must already have been built.
 */
#include "MainLayout.h"

#include "MainControls.h"
#include "controls/CaptionFrame.h"
#include "controls/LineControl.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/ShapeControl.h"
#include "controls/Twips.h"
#include "controls/Zoom.h"
#include "core/GameState.h"

#include <QLabel>
#include <utility>

namespace {
// Cells are 36 pixels apart: the 34-pixel picture with its border and a 2-pixel gap.
constexpr int CellPitchPixels = 36;
// The board and target boxes reach 4 pixels past their last cell's pitch: the 2-pixel sunken
// border on each side.
constexpr int BoxBorderPixels = 2 * PictureBox::BorderWidth;
} // namespace

void MainLayout::setCellPitch(GameState& g)
{
    // The pitch is rounded to whole pixels by the zoom before it becomes twips, so cells stay
    // evenly spaced. At 15 twips a pixel and no zoom it is 36 × 15 = 540.
    g.PitchX = static_cast<int16_t>(Twips::perPixelX() * Zoom::pixels(CellPitchPixels));
    g.PitchY = static_cast<int16_t>(Twips::perPixelY() * Zoom::pixels(CellPitchPixels));
}

void MainLayout::placeLegend(MainControls& c, const GameState& g)
{
    const int px = g.PitchX;
    const int py = g.PitchY;
    // Positions on a 3×3 grid: the first four are above, left, right and below the middle, the
    // last four its corners.
    const QPoint squares[8] = {{px, 0}, {0, py}, {2 * px, py}, {px, 2 * py},
                               {0, 0}, {2 * px, 0}, {0, 2 * py}, {2 * px, 2 * py}};
    // One pixel more than the pitch makes neighbouring squares share their edge line instead of
    // drawing it double.
    for (int k = 0; k < 8; ++k)
        Twips::place(c.Shape1[k], squares[k].x(), squares[k].y(), px + Twips::perPixelX(), py + Twips::perPixelY());
    for (int k = 0; k < 2; ++k) {
        Twips::place(c.Image3[k], px, py, PieceImage::side() * Twips::perPixelX(),
                     PieceImage::side() * Twips::perPixelY());
        // The piece was made before the squares and would otherwise lie under their edges.
        c.Image3[k]->raise();
        const QRect box = Twips::of(c.Picture3[k]);
        // The extra pixel leaves room for the far edge of the last square: with a pitch of 540 and
        // 15 twips a pixel, 3 × 540 + 15 = 1635.
        Twips::place(c.Picture3[k], box.left(), box.top(), 3 * px + Twips::perPixelX(), 3 * py + Twips::perPixelY());
    }
    const QRect first = Twips::of(c.Picture3[0]);
    // left() + width() is used because QRect::right() is one less than that sum.
    Twips::move(c.Picture3[1], first.left() + first.width() + 100, first.top());

    Twips::placeSizedToContents(c.Label3[0], 216, first.top() + first.height() + 100);
    const QRect headline = Twips::of(c.Label3[0]);
    const int secondLine = headline.top() + headline.height() + 50;
    // Each pair is a label's index and its left edge, in reading order.
    const std::pair<int, int> xs[] = {{2, 180}, {4, 576}, {3, 720}, {1, 1152}};
    for (const auto& [k, left] : xs)
        Twips::placeSizedToContents(c.Label3[k], left, secondLine);

    const QRect second = Twips::of(c.Picture3[1]);
    const QRect lastLabel = Twips::of(c.Label3[1]);
    const QRect frame = Twips::of(c.Frame1);
    // The frame keeps its position and reaches just past the second box on the right and the last
    // label below, so both must be in place by now.
    Twips::place(c.Frame1, frame.left(), frame.top(), second.left() + second.width() + 150,
                 lastLabel.top() + lastLabel.height() + 100);
}

void MainLayout::layOutForSize(QWidget& window, MainControls& controls, const GameState& g)
{
    placeCells(controls, g);
    sizeFramesAndWindow(window, controls, g);
}

void MainLayout::placeCells(MainControls& c, const GameState& g)
{
    const int n = g.SizeX;
    const int side = PieceImage::side() * Twips::perPixelX();
    for (int i = 0; i < MaxCells; ++i) {
        // Cells past the board are hidden, not deleted, and come back when a larger size is
        // chosen.
        const bool onBoard = i < n * n;
        for (PieceImage* image : {c.Image1[i], c.Image2[i], c.Image4[i], c.Image5[i]}) {
            image->setVisible(onBoard);
            // Cells run row by row: on a 3×3 board index 5 is column 2, row 1, which a pitch of
            // 540 puts at 1080, 540.
            if (onBoard)
                Twips::place(image, (i % g.SizeX) * g.PitchX, (i / g.SizeY) * g.PitchY, side, side);
        }
    }
}

void MainLayout::sizeFramesAndWindow(QWidget& window, MainControls& c, const GameState& g)
{
    const int n = g.SizeX;
    // The last cell gives the extent of the board, so placeCells must have run for this size. For
    // 3×3 with a pitch of 540 it starts at 1080, and the box becomes 1080 + 540 + 60 = 1680 wide,
    // 60 being 4 pixels of border at 15 twips.
    const QRect lastCell = Twips::of(c.Image1[n * n - 1]);
    const int pictureWidth = lastCell.left() + g.PitchX + BoxBorderPixels * Twips::perPixelX();
    const int pictureHeight = lastCell.top() + g.PitchY + BoxBorderPixels * Twips::perPixelY();
    Twips::resize(c.Picture1, pictureWidth, pictureHeight);
    Twips::resize(c.Picture2, pictureWidth, pictureHeight);

    const QRect p1 = Twips::of(c.Picture1);
    Twips::resize(c.Frame3, p1.left() + p1.width() + 200, p1.top() + p1.height() + 200);
    const QRect board = Twips::of(c.Frame3);
    const QRect p2 = Twips::of(c.Picture2);
    Twips::place(c.Frame2, board.left() + board.width() + 200, board.top(), p2.left() + p2.width() + 200,
                 p2.top() + p2.height() + 200);
    const QRect target = Twips::of(c.Frame2);
    // Only moved: its size was fixed by placeLegend and does not depend on the board.
    Twips::move(c.Frame1, board.left(), target.top() + target.height() + 200);

    const QRect legend = Twips::of(c.Frame1);
    const int outerWidth = target.left() + target.width() + 400;
    const int outerHeight = legend.top() + legend.height() + 200 + g.FrameH;
    // Only the size: the player may have moved the window since it first opened.
    Twips::resizeWindow(&window, outerWidth, outerHeight);

    // The lines span the window and the target's frame, so they wait until both widths are known.
    Twips::place(c.Line1, 0, 0, outerWidth, c.Line1->lineWidth() * Twips::perPixelY());
    Twips::place(c.Line2, 0, 540, target.width(), c.Line2->lineWidth() * Twips::perPixelY());
}
