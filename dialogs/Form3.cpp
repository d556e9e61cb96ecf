#include "Form3.h"

#include "controls/CaptionFrame.h"
#include "controls/ChosenChildrenAccessible.h"
#include "controls/Fonts.h"
#include "controls/Look.h"
#include "controls/OptionButton.h"
#include "controls/PiecePictures.h"
#include "controls/Twips.h"
#include "core/GameState.h"
#include "core/ProgramNames.h"
#include "core/TargetPatterns.h"
#include "words/ListenerMessages.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>

Form3::Form3(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form3");
    setWindowTitle(ProgramNames::Title);
    setWindowIcon(PiecePictures::dialogIcon());
    Twips::placeWindow(this, 900, 1176, 3060, 2100);
    Look::fixSizeKeepingTitle(*this);

    Label1 = new QLabel("ゲームの設定", this);
    Label1->setObjectName("Label1");
    Label1->setFont(Fonts::gothic(10.2, true, true));
    Label1->setAlignment(Qt::AlignCenter);
    // A single border with the room a sized-to-text label keeps inside it: the text and its
    // underline clear of the line.
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setContentsMargins(2, 1, 2, 2);
    Twips::placeSizedToContents(Label1, 156, 144);

    buildSizeFrame();

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setFont(Fonts::gothic(10.2, true));
    Twips::place(Command1, 2340, 144, 588, 228);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    buildPatternFrame();

    setTabOrder(Label1, Frame1);
    const QList<QWidget*> order = QList<QWidget*>{Frame1} + sizeOptions() + QList<QWidget*>{Command1, Frame2}
        + patternOptions();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    describeForReaders();
    Load();
}

QList<QWidget*> Form3::sizeOptions() const
{
    return QList<QWidget*>(Option1.begin(), Option1.end());
}

QList<QWidget*> Form3::patternOptions() const
{
    return QList<QWidget*>(Option2.begin(), Option2.end());
}

void Form3::describeForReaders()
{
    // The dialog is read with its heading; each frame is a group a reader names on entering it.
    setAccessibleName(windowTitle() + ' ' + Label1->text());
    setAccessibleDescription(ListenerMessages::settingsKeys());
    ChosenChildrenAccessible::attach(Frame1, QAccessible::Grouping, sizeOptions());
    ChosenChildrenAccessible::attach(Frame2, QAccessible::Grouping, patternOptions());
    Frame1->setAccessibleName(ListenerMessages::sizeGroup());
    Frame2->setAccessibleName(ListenerMessages::patternGroup());
    // The sizes keep their captions as their names ("3 X 3"), so what a reader says is what
    // the screen shows and what a voice-control user says.
}

void Form3::tabToTheChosen(QButtonGroup* group)
{
    // As in any radio group, Tab enters at the chosen option and leaves from it; the arrows
    // move among the options and choose.
    for (QAbstractButton* option : group->buttons())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keys start on the chosen size, so the arrows choose from there.
    for (OptionButton* option : Option1)
        if (option->isChecked())
            option->setFocus(Qt::ActiveWindowFocusReason);
}

void Form3::describeTargets()
{
    // Each option carries the target it gives, so a reader hears it with the option itself as
    // the keys reach it, and no later key can cut it off.
    const GameState& g = state();
    for (int k = 0; k < int(Option2.size()); ++k)
        Option2[k]->setAccessibleDescription(ListenerMessages::targetPieces(g.SizeX, TargetPatterns::targetDiagonals(k, g.SizeX)));
    for (int k = 0; k < int(Option1.size()); ++k)
        Option1[k]->setAccessibleDescription(
            ListenerMessages::targetAtSize(g.Pattern, MinSize + k, TargetPatterns::targetDiagonals(g.Pattern, MinSize + k)));
}

void Form3::buildSizeFrame()
{
    Frame1 = makeFrame("Size", "Frame1");
    Frame1->setFont(Fonts::gothic(10.2));
    Twips::place(Frame1, 144, 576, 1236, 1092);
    auto* group = new QButtonGroup(Frame1);
    for (int k = 0; k < SizeCount; ++k) {
        Option1[k] = addOption(group, Frame1, QString("%1 X %1").arg(MinSize + k), "Option1", k, Fonts::gothic(10.2, true));
        Twips::place(Option1[k], 216, 252 + 288 * k, 984, 204);
    }
    // Checking an option, by a click or by Load, runs its handler.
    connect(group, &QButtonGroup::idToggled, this, [this, group](int k, bool on) {
        tabToTheChosen(group);
        if (on)
            Option1Click(k);
    });
}

CaptionFrame* Form3::makeFrame(const QString& caption, const char* name)
{
    // The same frame as the main window's, its caption set into the top border line.
    auto* frame = new CaptionFrame(caption, palette().color(QPalette::Window), palette().color(QPalette::WindowText), this);
    frame->setObjectName(name);
    return frame;
}

OptionButton* Form3::addOption(QButtonGroup* group, QWidget* frame, const QString& text, const char* name, int index,
                               const QFont& font)
{
    auto* option = new OptionButton(text, frame);
    option->setObjectName(name);
    option->setProperty("index", index);
    option->setFont(font);
    group->addButton(option, index);
    return option;
}

void Form3::buildPatternFrame()
{
    Frame2 = makeFrame("Pattern", "Frame2");
    Twips::place(Frame2, 1548, 468, 1344, 1560);
    auto* group = new QButtonGroup(Frame2);
    // Where each pattern's option stands in the frame, in twips.
    const int tops[] = {216, 504, 792, 1044, 1296};
    static_assert(std::size(tops) == TargetPatterns::Count, "a place for each pattern");
    for (int k = 0; k < TargetPatterns::Count; ++k) {
        Option2[k] = addOption(group, Frame2, QString("Pattern%1").arg(k + 1), "Option2", k, Fonts::gothic(9, true));
        Twips::place(Option2[k], 144, tops[k], 1092, k == 0 ? 204 : 192);
    }
    connect(group, &QButtonGroup::idToggled, this, [this, group](int k, bool on) {
        tabToTheChosen(group);
        if (on)
            Option2Click(k);
    });
}

void Form3::Load()
{
    const GameState& g = state();
    // Selecting an option runs its handler, as a click would; the choices are already set.
    Option1[g.SizeX - MinSize]->setChecked(true);
    Option2[g.Pattern]->setChecked(true);
    describeTargets();
    loaded_ = true;
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    // A digit chooses in the group with the keys; with Ctrl, a pattern from anywhere, so
    // either group's option is one key from where the dialog opens.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool digit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    const int number = event->key() - Qt::Key_0;
    OptionButton* named = !digit ? nullptr
        : held == Qt::NoModifier ? optionNumbered(number)
        : held == Qt::ControlModifier ? patternNumbered(number)
                                      : nullptr;
    if (!named) {
        QDialog::keyPressEvent(event);
        return;
    }
    // As an arrow does: the focus goes to the option and chooses it.
    named->setFocus(Qt::OtherFocusReason);
    named->setChecked(true);
}

OptionButton* Form3::optionNumbered(int digit) const
{
    QWidget* focused = focusWidget();
    const auto in = [focused](const auto& options) {
        return std::find(options.begin(), options.end(), focused) != options.end();
    };
    if (in(Option1) && digit >= MinSize && digit <= MaxSize)
        return Option1[digit - MinSize];
    if (in(Option2))
        return patternNumbered(digit);
    return nullptr;
}

OptionButton* Form3::patternNumbered(int digit) const
{
    return digit >= 1 && digit <= TargetPatterns::Count ? Option2[digit - 1] : nullptr;
}

void Form3::choiceMade()
{
    emit chosen();
    describeTargets();
}

void Form3::Option1Click(int k)
{
    state().setSize(MinSize + k);
    if (loaded_)
        choiceMade();
}

void Form3::Option2Click(int k)
{
    state().Pattern = static_cast<int16_t>(k);
    if (loaded_)
        choiceMade();
}
