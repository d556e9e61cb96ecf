#include "ReaderTree.h"

#include "MainControls.h"
#include "board/GridAccessible.h"
#include "board/PieceGrid.h"
#include "board/ReaderEvents.h"
#include "controls/Announcer.h"
#include "controls/CaptionFrame.h"
#include "controls/ChosenChildrenAccessible.h"
#include "controls/PictureBox.h"
#include "words/ListenerMessages.h"

#include <QLabel>

void ReaderTree::describe(QWidget* client, MainControls& c, PieceGrid* board, PieceGrid* target,
                          Announcer* announcer)
{
    GridAccessible::attach(board);
    GridAccessible::attach(target);
    ReaderEvents::watch(board);
    using Chosen = ChosenChildrenAccessible;
    Chosen::attach(client, QAccessible::Client, {c.Frame3, c.Frame2, c.Frame1, announcer});
    Chosen::attach(c.Frame2, QAccessible::Grouping, {c.Label1[0], c.Label2, c.Label1[1], c.Picture2});
    // The legend as the eye reads it: the two pictures, the first line, then the second line
    // from left to right.
    Chosen::attach(c.Frame1, QAccessible::Grouping,
                   {c.Picture3[0], c.Picture3[1], c.Label3[0], c.Label3[2], c.Label3[4], c.Label3[3], c.Label3[1]});
    for (PictureBox* box : c.Picture3)
        Chosen::attach(box, QAccessible::Graphic, {});
    // The counter is read with its caption.
    c.Label1[0]->setBuddy(c.Label2);
    nameCounter(c.Label2);
}

void ReaderTree::forget(PieceGrid* board)
{
    ReaderEvents::forget(board);
}

void ReaderTree::nameCounter(QLabel* counter)
{
    // Before the first deal the counter shows nothing, which is a count of none.
    const QString shown = counter->text().trimmed();
    counter->setAccessibleName(ListenerMessages::counter(shown.isEmpty() ? QStringLiteral("0") : shown));
}
