#include "BoxAnswerer.h"
#include "ModalDriver.h"
#include "TestPlatform.h"
#include "WindowTest.h"
#include "controls/CaptionFrame.h"
#include "controls/Fonts.h"
#include "controls/Look.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/SharedPaletteStyle.h"
#include "controls/Twips.h"
#include "controls/Zoom.h"
#include "core/GameState.h"
#include "core/GameTexts.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "platform/QtPlatform.h"
#include "startup/ProgramSetup.h"
#include "ui/Form1.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QVector3D>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QProxyStyle>
#include <QtTest>
#include <memory>

namespace {
// Stands in for Fusion and writes down the palette identity of every button face drawn.
class PaletteProbe : public QProxyStyle {
public:
    PaletteProbe() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand && option)
            buttonPalettes.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QSet<qint64> buttonPalettes;
};
} // namespace

// What the player sees of the dialogs and message boxes: sizes from the twips, nothing cut
// or crossed.
class LooksTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsInterruptTheirFramesBorder();
    void optionsAreWhatTheirTwipsSay();
    void optionsSitInsideTheirFramesClearOfTheBorder();
    void headingKeepsItsTextInsideItsBorder();
    void okButtonShowsItsWholeText();
    void messageBoxButtonsCarryNoIcons();
    void messageBoxTextKeepsEvenMargins_data();
    void messageBoxTextKeepsEvenMargins();
    void buttonsLookAsFusionDrawsThem_data();
    void buttonsLookAsFusionDrawsThem();
    void dialogsKeepTheirWholeTitle_data();
    void dialogsKeepTheirWholeTitle();
    void zoomedOutWindowIsTheDesignShrunk_data();
    void zoomedOutWindowIsTheDesignShrunk();
    void windowsMadeAnewLeaveNoPicturesBehind_data();
    void windowsMadeAnewLeaveNoPicturesBehind();

private:
    enum MadeAnew { AboutBox, SettingsDialog, GiveUpBox };
    void openPaintAndClose(int window);

    std::unique_ptr<Form3> dialog_;
};

void LooksTest::init()
{
    openWindow();
    dialog_ = std::make_unique<Form3>(window_.get());
    connect(dialog_.get(), &Form3::chosen, window_.get(), &Form1::Init);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
}

void LooksTest::cleanup()
{
    dialog_.reset();
    closeWindow();
}

void LooksTest::captionsInterruptTheirFramesBorder()
{
    // Along the border's two lines (dark, then light), under each caption, the border's colours
    // give way to the caption's: a few stray pixels of the text's edge at most.
    const QColor borderColours[] = {QColor(128, 128, 128), Qt::white};
    for (CaptionFrame* frame : {window_->Frame3, window_->Frame1, dialog_->Frame1, dialog_->Frame2}) {
        const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect caption = frame->captionRect();
        QVERIFY(!caption.isEmpty());
        for (int line = 0; line < 2; ++line) {
            const int y = frame->borderTop() + line;
            int onBorder = 0;
            for (int x = caption.left(); x <= caption.right(); ++x)
                onBorder += QColor(drawn.pixel(x, y)) == borderColours[line];
            QVERIFY2(onBorder * 4 < caption.width(),
                     qPrintable(QString("%1: %2 of %3 pixels under the caption on the border line")
                                    .arg(frame->objectName()).arg(onBorder).arg(caption.width())));
        }
    }
}

void LooksTest::optionsAreWhatTheirTwipsSay()
{
    struct Expected {
        OptionButton* option;
        QRect twips;
    };
    std::vector<Expected> options;
    for (int k = 0; k < 3; ++k)
        options.push_back({dialog_->Option1[k], QRect(216, 252 + 288 * k, 984, 204)});
    const int tops[5] = {216, 504, 792, 1044, 1296};
    for (int k = 0; k < 5; ++k)
        options.push_back({dialog_->Option2[k], QRect(144, tops[k], 1092, k == 0 ? 204 : 192)});
    for (const Expected& e : options) {
        const QString name = QString("%1(%2)").arg(e.option->objectName()).arg(e.option->property("index").toInt());
        const QRect pixels(Twips::toPixelsX(e.twips.left()), Twips::toPixelsY(e.twips.top()),
                           Twips::toPixelsX(e.twips.width()), Twips::toPixelsY(e.twips.height()));
        // Drawn: the widget is exactly the twips rectangle.
        QCOMPARE(e.option->geometry(), pixels);
        // Reported: assistive tools see the same size.
        QCOMPARE(QAccessible::queryAccessibleInterface(e.option)->rect().size(), pixels.size());
        // Clicked: the far end of the rectangle, well past the text, takes the click.
        QTest::mouseClick(e.option, Qt::LeftButton, {}, QPoint(e.option->width() - 2, e.option->height() / 2));
        QVERIFY2(e.option->isChecked(), qPrintable(name + " did not take a click at its right end"));
        // The round mark and its shading whole inside the button, however low the button.
        QStyleOptionButton look;
        look.initFrom(e.option);
        const QRect mark = e.option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, e.option);
        QVERIFY2(mark.height() <= e.option->height() - 2 && QRect(QPoint(), e.option->size()).contains(mark),
                 qPrintable(QString("%1: its mark %2 px high in a %3 px button").arg(name).arg(mark.height()).arg(e.option->height())));
    }
}

void LooksTest::optionsSitInsideTheirFramesClearOfTheBorder()
{
    const std::pair<CaptionFrame*, std::vector<OptionButton*>> frames[] = {
        {dialog_->Frame1, {dialog_->Option1.begin(), dialog_->Option1.end()}},
        {dialog_->Frame2, {dialog_->Option2.begin(), dialog_->Option2.end()}}};
    for (const auto& [frame, options] : frames) {
        QVERIFY(frame->borderTop() > 0);
        for (OptionButton* option : options) {
            QCOMPARE(option->parentWidget(), frame);
            // Below the top line that carries the caption, inside the etched border.
            QVERIFY2(option->geometry().top() > frame->borderTop() + 1, qPrintable(option->text()));
            QVERIFY2(option->geometry().bottom() < frame->height() - 2, qPrintable(option->text()));
            QVERIFY2(option->geometry().right() < frame->width() - 2, qPrintable(option->text()));
        }
    }
}

void LooksTest::headingKeepsItsTextInsideItsBorder()
{
    QLabel* heading = dialog_->Label1;
    QCOMPARE(heading->text(), QString("ゲームの設定"));
    QCOMPARE(heading->frameWidth(), 1);
    const QFontMetrics metrics(heading->font());
    const QRect inside = heading->contentsRect();
    // The text, and its underline, clear of the border line.
    QVERIFY(inside.top() > heading->frameWidth() - 1 + 0);
    QVERIFY(inside.width() >= metrics.horizontalAdvance(heading->text()));
    const int underline = inside.top() + (inside.height() - metrics.height()) / 2 + metrics.ascent()
        + metrics.underlinePos();
    QVERIFY2(underline < heading->height() - heading->frameWidth() - 1,
             qPrintable(QString("underline at %1 of %2").arg(underline).arg(heading->height())));
}

void LooksTest::okButtonShowsItsWholeText()
{
    QPushButton* ok = dialog_->Command1;
    QCOMPARE(ok->size(), QSize(Twips::toPixelsX(588), Twips::toPixelsY(228)));
    const QFontMetrics metrics(ok->font());
    QVERIFY(metrics.horizontalAdvance(ok->text()) < ok->width() - 8);
    QVERIFY(metrics.height() <= ok->height());
}

namespace {
// The style of a desktop that puts icons on dialog buttons, as plain X desktops' styles do.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle("Fusion") {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
} // namespace

void LooksTest::messageBoxButtonsCarryNoIcons()
{
    QApplication::setStyle(new IconButtonsStyle);
    QStringList withIcons;
    for (int style : {GameDisplay::StyleOk, GameDisplay::StyleYesNoExclamation, GameDisplay::StyleOkCancelInformation}) {
        auto box = QtPlatform::buildMessageBox(window_.get(), "Tumblet", "text", style);
        modals_.leaveAlone(box.get());
        box->show();
        for (QAbstractButton* button : box->buttons())
            if (!button->icon().isNull())
                withIcons << button->text();
    }
    // Back to the program's own look for the tests after this one.
    ProgramSetup::apply();
    QVERIFY2(withIcons.isEmpty(), qPrintable("buttons with icons: " + withIcons.join(", ")));
}

void LooksTest::messageBoxTextKeepsEvenMargins_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("completion, no icon") << 0 << QString("おめでどう\u3000完成です！！\r\n反転回数は 12回です。");
    QTest::newRow("give up") << 52 << QString("ギブアップしますか？");
    QTest::newRow("exit") << 65 << QString("Tumbletを終了します。");
}

void LooksTest::messageBoxTextKeepsEvenMargins()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    const auto box = QtPlatform::buildMessageBox(window_.get(), "Tumblet", text.toStdString(), style);
    modals_.leaveAlone(box.get());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const int margin = box->layout()->contentsMargins().left();
    const int left = label->geometry().left();
    const int right = box->width() - label->geometry().right() - 1;
    if (style == 0) {
        // Text alone: it starts at the box's own margin, not after room for an icon.
        QCOMPARE(left, margin);
    } else {
        auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
        QVERIFY(icon && icon->isVisible());
        QVERIFY(left > icon->geometry().right());
    }
    QVERIFY2(right >= margin, qPrintable(QString("the text ends %1 px from the right edge").arg(right)));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text.split("\r\n").first()));
    // Openbox's own theme on Debian 12 (a window icon and three buttons beside the title)
    // shows "Tumblet" whole from a box 163 pixels wide, and cuts it to "T… et" at 144.
    QVERIFY2(box->width() >= 163, qPrintable(QString("the box is %1 px wide").arg(box->width())));
}

void LooksTest::buttonsLookAsFusionDrawsThem_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("plain") << true << false << false;
    QTest::newRow("default") << true << true << false;
    QTest::newRow("disabled") << false << false << false;
    QTest::newRow("radio") << true << false << true;
}

void LooksTest::buttonsLookAsFusionDrawsThem()
{
    QFETCH(bool, enabled);
    QFETCH(bool, isDefault);
    QFETCH(bool, checkable);
    // The program's style draws with palettes it keeps; each state must still get its own colours.
    const std::unique_ptr<QAbstractButton> button = checkable ? std::unique_ptr<QAbstractButton>(new QRadioButton("3 X 3"))
                                                               : std::unique_ptr<QAbstractButton>(new QPushButton("OK"));
    button->resize(80, 24);
    button->setEnabled(enabled);
    if (auto* push = qobject_cast<QPushButton*>(button.get()))
        push->setDefault(isDefault);
    button->setChecked(checkable);
    const QImage ours = button->grab().toImage();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    button->setStyle(fusion.get());
    const QImage theirs = button->grab().toImage();
    button->setStyle(nullptr);
    QVERIFY2(ours == theirs, "the button is drawn in other colours than Fusion's own");
}

namespace {
struct Drawn {
    QMap<QString, QRect> places; // every named widget of the frames, from the board frame's corner
    bool shown = false;
    QImage board;
    QList<QRect> cells; // the pictures inside the cells' borders, on the board's picture
};

// Lays out and draws a main window with a 4x4 board at the given zoom.
Drawn drawMainWindow(TestPlatform& platform, double zoom)
{
    Zoom::set(zoom);
    ProgramSetup::apply();
    resetState();
    platform.reset(3);
    Form1 window(platform);
    state().setSize(4);
    window.Init();
    // The same board at every zoom, pieces of both kinds.
    for (int i = 0; i < 16; ++i) {
        state().Board[i] = i % 3 == 0 ? CellDiag : CellPlus;
        window.showBoardPiece(i, state().Board[i]);
    }
    window.show();
    Drawn drawn;
    drawn.shown = QTest::qWaitForWindowExposed(&window);
    const QPoint origin = window.Frame3->mapTo(&window, QPoint(0, 0));
    // The frames and what they hold; the client area and the line across it follow the window,
    // which is never narrower than its menu bar.
    const auto inFrames = [&window](const QWidget* widget) {
        for (const CaptionFrame* frame : {window.Frame1, window.Frame2, window.Frame3})
            if (widget == frame || frame->isAncestorOf(widget))
                return true;
        return false;
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&window) || !inFrames(widget))
            continue;
        const QString key = widget->objectName() + "/" + widget->property("index").toString() + "@"
                            + widget->parentWidget()->objectName() + "/" + widget->parentWidget()->property("index").toString();
        drawn.places[key] = QRect(widget->mapTo(&window, QPoint(0, 0)) - origin, widget->size());
    }
    drawn.board = window.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 16; ++i)
        drawn.cells << QRect(window.Image1[i]->mapTo(window.Picture1, QPoint(0, 0)), window.Image1[i]->size())
                           .adjusted(PieceImage::BorderWidth, PieceImage::BorderWidth, -PieceImage::BorderWidth,
                                     -PieceImage::BorderWidth);
    return drawn;
}

// The mean colour of a part of a picture, red, green and blue from 0 to 255.
QVector3D meanColour(const QImage& image, const QRect& part)
{
    QVector3D sum;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += QVector3D(qRed(p), qGreen(p), qBlue(p));
        }
    return sum / float(part.width() * part.height());
}

// The zooms smaller than the design's: at full size the windows keep the size they are designed at.
void addZoomedOutRows()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("0.75") << 0.75;
    QTest::newRow("0.5") << 0.5;
}
} // namespace

void LooksTest::dialogsKeepTheirWholeTitle_data()
{
    addZoomedOutRows();
    // At full size the twips leave room enough for a window manager's title; Qt's own title
    // bar keeps more for its buttons.
    if (Look::titleBarDrawnByQt())
        QTest::newRow("1") << 1.0;
}

// Under a window manager, and under Wayland where Qt draws the title bar (wayland_titles_check
// runs this there, and says which it wants).
void LooksTest::dialogsKeepTheirWholeTitle()
{
    QFETCH(double, zoom);
    const QByteArray platform = qgetenv("TUMBLET_EXPECT_PLATFORM");
    if (!platform.isEmpty())
        QCOMPARE(QGuiApplication::platformName(), QString(platform));
    Zoom::set(zoom);
    ProgramSetup::apply();
    QWidget owner;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<Form2>(&owner));
    windows.push_back(std::make_unique<Form3>(&owner));
    const std::pair<int, std::string> boxes[] = {{GameDisplay::StyleOk, GameTexts::completion(true, 12)},
                                                 {GameDisplay::StyleYesNoExclamation, GameTexts::giveUpQuestion()},
                                                 {GameDisplay::StyleOkCancelInformation, GameTexts::exitQuestion()}};
    for (const auto& [style, text] : boxes) {
        windows.push_back(QtPlatform::buildMessageBox(&owner, GameTexts::boxTitle(), text, style));
        windows.back()->adjustSize();
    }
    QStringList cut;
    for (const std::unique_ptr<QWidget>& window : windows) {
        // The same room a message box keeps beside an openbox title bar's icon and buttons.
        if (window->width() < Look::widthForTitle(*window))
            cut << QString("%1 is %2 px wide, its title needs %3").arg(window->objectName()).arg(window->width())
                       .arg(Look::widthForTitle(*window));
    }
    Zoom::set(1);
    ProgramSetup::apply();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void LooksTest::zoomedOutWindowIsTheDesignShrunk_data()
{
    addZoomedOutRows();
}

void LooksTest::zoomedOutWindowIsTheDesignShrunk()
{
    QFETCH(double, zoom);
    cleanup();
    const Drawn design = drawMainWindow(platform_, 1);
    const Drawn zoomed = drawMainWindow(platform_, zoom);
    Zoom::set(1);
    ProgramSetup::apply();
    QVERIFY2(design.shown && zoomed.shown, "a main window never showed");
    QCOMPARE(zoomed.places.keys(), design.places.keys());
    // Twips and pieces shrink alike; a few pixels of rounding, and texts' own widths, aside.
    const int slack = 3;
    QStringList off;
    for (auto it = design.places.cbegin(); it != design.places.cend(); ++it) {
        const QRect want(qRound(it->x() * zoom), qRound(it->y() * zoom), qRound(it->width() * zoom), qRound(it->height() * zoom));
        const QRect got = zoomed.places.value(it.key());
        if (qAbs(got.x() - want.x()) > slack || qAbs(got.y() - want.y()) > slack || qAbs(got.width() - want.width()) > slack
            || qAbs(got.height() - want.height()) > slack)
            off << QString("%1 at %2,%3 %4x%5, not about %6,%7 %8x%9").arg(it.key()).arg(got.x()).arg(got.y()).arg(got.width())
                       .arg(got.height()).arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height());
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    // Drawn whole: each cell shows the colours it shows at full size (a cell left black, cut or
    // showing the other piece is far off).
    for (int i = 0; i < 16; ++i) {
        const QVector3D want = meanColour(design.board, design.cells[i]);
        const QVector3D got = meanColour(zoomed.board, zoomed.cells[i]);
        const float off = qMax(qMax(qAbs(got.x() - want.x()), qAbs(got.y() - want.y())), qAbs(got.z() - want.z()));
        QVERIFY2(off < 20, qPrintable(QString("cell %1 is (%2, %3, %4) on average, at full size (%5, %6, %7)").arg(i)
                                          .arg(got.x(), 0, 'f', 0).arg(got.y(), 0, 'f', 0).arg(got.z(), 0, 'f', 0)
                                          .arg(want.x(), 0, 'f', 0).arg(want.y(), 0, 'f', 0).arg(want.z(), 0, 'f', 0)));
    }
}

void LooksTest::windowsMadeAnewLeaveNoPicturesBehind_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("about box") << int(AboutBox);
    QTest::newRow("settings dialog") << int(SettingsDialog);
    QTest::newRow("give-up box") << int(GiveUpBox);
}

void LooksTest::windowsMadeAnewLeaveNoPicturesBehind()
{
    QFETCH(int, window);
    // Fusion keeps each button face it draws under a key holding the palette's identity; the
    // program's style stands between and hands it one palette for each set of colours. A probe
    // put in Fusion's place sees which identities reach it.
    auto* programStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    // The palette sharing is one layer of the program's style, the one right over Fusion.
    while (programStyle && !dynamic_cast<SharedPaletteStyle*>(programStyle))
        programStyle = qobject_cast<QProxyStyle*>(programStyle->baseStyle());
    QVERIFY2(programStyle, "the program's style hands Fusion the widgets' own palettes");
    auto* probe = new PaletteProbe;
    programStyle->setBaseStyle(probe);
    // The first opening draws what every later one can use again.
    openPaintAndClose(window);
    const QSet<qint64> first = probe->buttonPalettes;
    for (int k = 0; k < 5; ++k)
        openPaintAndClose(window);
    const QSet<qint64> all = probe->buttonPalettes;
    programStyle->setBaseStyle(QStyleFactory::create("Fusion"));
    QVERIFY(!first.isEmpty());
    QVERIFY2(all == first, qPrintable(QString("buttons were drawn with %1 palette identities over six openings, "
                                              "%2 in the first; each new one leaves a picture in the cache")
                                          .arg(all.size()).arg(first.size())));
}

void LooksTest::openPaintAndClose(int window)
{
    switch (window) {
    case AboutBox: {
        window_->Info->trigger();
        QPointer<Form2> about = window_->aboutBox();
        QVERIFY(about && QTest::qWaitForWindowExposed(about.data()));
        about->grab();
        about->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
        break;
    }
    case SettingsDialog: {
        Form3 dialog(window_.get());
        modals_.leaveAlone(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab();
        break;
    }
    case GiveUpBox: {
        const auto box = QtPlatform::buildMessageBox(window_.get(), "Tumblet", "ギブアップしますか？", 52);
        modals_.leaveAlone(box.get());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->grab();
        break;
    }
    }
}

QTEST_MAIN(LooksTest)
#include "tst_looks.moc"
