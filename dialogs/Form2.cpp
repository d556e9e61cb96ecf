/*
 * Shows the credits in a small modeless box that also holds a history strip, hidden at first. The
 * strip can be filled while hidden, and H or a Ctrl+Alt left press on a credit line shows or hides
 * it. The OK button and reject() both end in unload(), which announces the closing and deletes the
 * box, so the box must be made with new.
 */
#include "Form2.h"

#include "HistoryStrip.h"
#include "controls/Fonts.h"
#include "controls/Look.h"
#include "controls/PiecePictures.h"
#include "controls/ShapeControl.h"
#include "controls/Twips.h"
#include "core/ProgramNames.h"

#include "controls/Announcer.h"
#include "words/ListenerMessages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
const QColor Background(0, 192, 192);
const char* const CreditLines[4] = {ProgramNames::Title, "32bit  (Ver 1.00)", "by the Tumblet team", "(C) 2026"};

struct LabelPlace {
    int left, top, width, height;
};
// Twips, matched by index to CreditLines.
const LabelPlace LabelPlaces[4] = {
    {72, 72, 1668, 228}, {432, 324, 1416, 228}, {468, 720, 1668, 228}, {1116, 972, 1092, 228}};
} // namespace

Form2::Form2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form2");
    setWindowTitle(ProgramNames::Title);
    setWindowIcon(PiecePictures::dialogIcon());
    setModal(false);
    Twips::placeWindow(this, 1404, 1500, 2424, 1332);
    Look::fixSizeKeepingTitle(*this);

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Twips::place(Command1, 1728, 36, 588, 264);
    connect(Command1, &QPushButton::clicked, this, &Form2::unload);

    Shape1 = new ShapeControl(ShapeControl::Kind::RoundedOutline, Qt::black, 2, this);
    Shape1->setObjectName("Shape1");
    Twips::place(Shape1, 324, 648, 1992, 624);

    for (int k = 0; k < 4; ++k) {
        Label1[k] = new QLabel(QString::fromUtf8(CreditLines[k]), this);
        Label1[k]->setObjectName("Label1");
        // The four labels share one object name, so the index tells them apart.
        Label1[k]->setProperty("index", k);
        Label1[k]->setAlignment(Qt::AlignCenter);
        Label1[k]->setFont(k == 0 ? Fonts::gothic(10.2, true) : Fonts::times(9, true));
        const LabelPlace& p = LabelPlaces[k];
        Twips::place(Label1[k], p.left, p.top, p.width, p.height);
        Label1[k]->installEventFilter(this);
    }

    // Made last so that, shown, it lies over the version line.
    Picture2 = new HistoryStrip(this);
    Picture2->setObjectName("Picture2");
    // Spans 324 to 588 down and 36 to 2352 across, so it covers the whole of label 1, which ends
    // at 552 and 1848.
    Twips::place(Picture2, 36, 324, 2316, 264);
    Picture2->hide();
    announcer_ = new Announcer(parent ? parent : this);
}

Form2::~Form2()
{
    // An announcer made under the box's parent would outlive the box, so it is deleted here; one
    // that is the box's own child is left to Qt.
    if (announcer_ && announcer_->parent() != this)
        delete announcer_;
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // H on its own counts, with Shift or Ctrl it does not. Other keys go on to QDialog, which
    // needs them for Escape and Enter.
    if (event->key() != Qt::Key_H || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    toggleStrip();
    // Read after the toggle, so the listener hears the new state.
    announcer_->say(ListenerMessages::strip(!Picture2->isHidden(), Picture2->text()));
}

void Form2::paintEvent(QPaintEvent*)
{
    // Painted rather than set in the palette: a palette of its own would give the button a
    // new look key each time the box opens, and the style keeps what it draws for every key.
    QPainter(this).fillRect(rect(), Background);
}

void Form2::clearStrip()
{
    Picture2->clear();
}

void Form2::printOnStrip(const QString& item)
{
    Picture2->print(item);
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers held =
            press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // An exact match: adding Shift to Ctrl+Alt stops the toggle. The press is not consumed
        // here.
        if (press->button() == Qt::LeftButton && held == (Qt::ControlModifier | Qt::AltModifier))
            toggleStrip();
    }
    return QDialog::eventFilter(watched, event);
}

void Form2::toggleStrip()
{
    Picture2->setHidden(!Picture2->isHidden());
}

// Escape and the title bar's close button arrive here, so they too emit unloaded().
void Form2::reject()
{
    unload();
}

void Form2::unload()
{
    // A listener of unloaded() may close the box again, and deletion waits for the event loop; the
    // flag keeps the signal to one.
    if (unloading_)
        return;
    unloading_ = true;
    emit unloaded();
    hide();
    // Deferred because the call may come from the OK button's own click, while that button is
    // still emitting.
    deleteLater();
}
