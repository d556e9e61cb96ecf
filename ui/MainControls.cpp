/*
 * Makes the main window's widgets once and keeps pointers to them for the layout, the game and the
 * screen reader tree. The build starts at the client area and goes down through the three frames,
 * each widget made as a child of the one it sits in, so Qt's parent ownership frees them.
 * Positions given here are in twips within the parent; many sizes are left at zero for the layout
 * to fill in. A second build on the same object would add a second set of widgets and lose the
 * pointers to the first.
 */
#include "MainControls.h"

#include "GridPictures.h"
#include "controls/CaptionFrame.h"
#include "controls/Fonts.h"
#include "controls/LineControl.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/PiecePictures.h"
#include "controls/ShapeControl.h"
#include "controls/Twips.h"
#include "words/ListenerMessages.h"

#include <QLabel>

namespace {
const QColor Green(0, 128, 0);
const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor LegendOlive(192, 192, 0);
const QColor DarkGrey(64, 64, 64);

// Several labels share one object name, as both of Label1 do, so the index property is what tells
// them apart.
QLabel* makeLabel(const QString& text, const QString& objectName, int index, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setProperty("index", index);
    return label;
}

// Each call replaces the label's whole style sheet, so both colours must be given together.
// Without a background the rule is left out and the parent shows through: white alone gives
// "color: #ffffff;".
void setTextColours(QLabel* label, const QColor& text, const QColor& background = QColor())
{
    QString style = QString("color: %1;").arg(text.name());
    if (background.isValid())
        style += QString(" background-color: %1;").arg(background.name());
    label->setStyleSheet(style);
}
} // namespace

void MainControls::build(QWidget* client)
{
    // A child widget does not paint its palette's window colour by itself; without this the green
    // would not be drawn.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Green);
    client->setPalette(palette);

    buildBoardFrame(client);
    buildTargetFrame(client);
    buildLegend(client);
    Line1 = new LineControl(Qt::black, 2, client);
    Line1->setObjectName("Line1");
}

void MainControls::buildBoardFrame(QWidget* client)
{
    Frame3 = new CaptionFrame("Good Luck !", Teal, Yellow, client);
    Frame3->setObjectName("Frame3");
    Frame3->setFont(Fonts::times(12, true));
    Twips::place(Frame3, 108, 108, 0, 0);
    Picture1 = new PictureBox(Qt::white, true, Frame3);
    Picture1->setObjectName("Picture1");
    Twips::place(Picture1, 72, 252, 0, 0);
    GridPictures::build(Picture1, Image1, "Image1", Image2, "Image2");
}

void MainControls::buildTargetFrame(QWidget* client)
{
    Frame2 = new CaptionFrame(QString(), Qt::black, Qt::white, client);
    Frame2->setObjectName("Frame2");
    Twips::place(Frame2, 0, 108, 0, 0);
    Label1[0] = makeLabel("回数：", "Label1", 0, Frame2);
    setTextColours(Label1[0], Qt::white);
    Twips::place(Label1[0], 180, 216, 480, 228);
    Label2 = makeLabel(QString(), "Label2", 0, Frame2);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextColours(Label2, Qt::black, QColor(192, 192, 192));
    // Keeps room for one line of text and both frame edges even while the counter is empty: a font
    // 12 high with a frame 1 wide gives 14. The frame style has to be set first, since it decides
    // the frame width.
    Label2->setMinimumHeight(QFontMetrics(Label2->font()).height() + 2 * Label2->frameWidth());
    Twips::placeSizedToContents(Label2, 792, 216);
    Line2 = new LineControl(Qt::white, 2, Frame2);
    Line2->setObjectName("Line2");
    Label1[1] = makeLabel("完成図", "Label1", 1, Frame2);
    setTextColours(Label1[1], Qt::white);
    Twips::place(Label1[1], 144, 612, 660, 228);
    Picture2 = new PictureBox(Qt::white, true, Frame2);
    Picture2->setObjectName("Picture2");
    Twips::place(Picture2, 144, 936, 0, 0);
    GridPictures::build(Picture2, Image4, "Image4", Image5, "Image5");
    // The target is only to look at.
    Picture2->client()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MainControls::buildLegend(QWidget* client)
{
    Frame1 = new CaptionFrame("反転ポイント", LegendOlive, Qt::black, client);
    Frame1->setObjectName("Frame1");
    // Init0 sizes it and Init moves it below the board.
    Twips::place(Frame1, 0, 0, 0, 0);
    const QColor boxColours[2] = {Teal, Green};
    const QPixmap* pictures[2] = {&PiecePictures::plus(), &PiecePictures::diagonal()};
    for (int k = 0; k < 2; ++k) {
        Picture3[k] = new PictureBox(boxColours[k], false, Frame1);
        Picture3[k]->setObjectName("Picture3");
        Picture3[k]->setProperty("index", k);
        Image3[k] = GridPictures::piece(*pictures[k], "Image3", k, Picture3[k]->client());
        // Clicks pass through the piece to the box behind it.
        Image3[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The boxes hold only pictures and ReaderTree shows them with no children, so these names are
    // all a reader gets of them.
    Picture3[0]->setAccessibleName(ListenerMessages::legendPiece(true));
    Picture3[1]->setAccessibleName(ListenerMessages::legendPiece(false));
    Twips::place(Picture3[0], 144, 252, 0, 0);
    // Init0 puts the second box beside the first.
    Twips::place(Picture3[1], 0, 0, 0, 0);
    // Squares 0 to 3 are cyan in the first box, 4 to 7 yellow in the second: k = 5 gives a yellow
    // square in Picture3[1].
    for (int k = 0; k < 8; ++k) {
        Shape1[k] = new ShapeControl(ShapeControl::Kind::FilledSquare, k < 4 ? Cyan : Yellow, 1,
                                     Picture3[k < 4 ? 0 : 1]->client());
        Shape1[k]->setObjectName("Shape1");
        Shape1[k]->setProperty("index", k);
    }
    // The index order is not the reading order. ReaderTree reads 0, then 2, 4, 3, 1, which makes
    // the second line "水色と黄色の部分が反転します。".
    const char* texts[5] = {"それぞれのキャラクタについて", "の部分が反転します。", "水色", "黄色", "と"};
    for (int k = 0; k < 5; ++k)
        Label3[k] = makeLabel(QString::fromUtf8(texts[k]), "Label3", k, Frame1);
    for (int k : {2, 3})
        Label3[k]->setFont(Fonts::gothic(9, true));
    // The two colour words take the colours of the squares they name, so these must change
    // together with Shape1's.
    setTextColours(Label3[2], Cyan, DarkGrey);
    setTextColours(Label3[3], Yellow, DarkGrey);
    for (int k : {0, 1, 4})
        setTextColours(Label3[k], Qt::black);
}
