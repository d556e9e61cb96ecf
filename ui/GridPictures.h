#pragma once
#include "core/GameState.h"

#include <array>

class PictureBox;
class PieceImage;
class QPixmap;
class QString;
class QWidget;

// A grid's pictures: in each of the picture box's MaxCells cells a plus piece and a diagonal
// piece, one above the other, named with the cell's index. Both grids, the board and the
// target, are made by it.
class GridPictures {
public:
    using Pictures = std::array<PieceImage*, MaxCells>;

    static void build(PictureBox* box, Pictures& plus, const QString& plusName, Pictures& diagonal,
                      const QString& diagonalName);
    // One piece, named with its index among its kind.
    static PieceImage* piece(const QPixmap& picture, const QString& objectName, int index, QWidget* parent);
};
