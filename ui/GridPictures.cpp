/*
 * Fills a picture box with a plus and a diagonal piece for each of the MaxCells cells, whatever
 * the board size, leaving their places and visibility to the layout.
 */
#include "GridPictures.h"

#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/PiecePictures.h"

void GridPictures::build(PictureBox* box, Pictures& plus, const QString& plusName, Pictures& diagonal,
                         const QString& diagonalName)
{
    for (int i = 0; i < MaxCells; ++i) {
        // Both are children of one client widget, so the diagonal piece, made second, stacks above
        // the plus piece.
        plus[i] = piece(PiecePictures::plus(), plusName, i, box->client());
        diagonal[i] = piece(PiecePictures::diagonal(), diagonalName, i, box->client());
    }
}

PieceImage* GridPictures::piece(const QPixmap& picture, const QString& objectName, int index, QWidget* parent)
{
    auto* image = new PieceImage(picture, parent);
    image->setObjectName(objectName);
    image->setProperty("index", index);
    return image;
}
