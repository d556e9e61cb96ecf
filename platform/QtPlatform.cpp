#include "QtPlatform.h"

#include "MessageBoxStyle.h"
#include "WinHelp.h"
#include "X11Keyboard.h"
#include "controls/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>

namespace {
// Without an icon, Qt still indents the text as if one stood before it; a box with text
// alone keeps the same margin on both sides.
void dropIconIndent(QMessageBox& box)
{
    QLayout* layout = box.layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QSpacerItem* indent = layout->itemAt(i)->spacerItem()) {
            layout->removeItem(indent);
            delete indent;
            break;
        }
    }
    // The buttons span the emptied column, which would still keep its spacing.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->setHorizontalSpacing(0);
    if (layout)
        layout->invalidate();
}

// Qt sizes a box for its title plus 50 pixels, which cuts a short title such as "Tumblet" to
// "T… et" under a window manager's title bar (Look::widthForTitle). The buttons' row spans the box, so its least width
// keeps the box wide enough; boxes whose text is wider do not change.
void leaveRoomForTitle(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    QLayout* layout = box.layout();
    if (!buttons || !layout)
        return;
    const int needed = Look::widthForTitle(box);
    const QMargins margins = layout->contentsMargins();
    buttons->setMinimumWidth(qMax(buttons->minimumSizeHint().width(), needed - margins.left() - margins.right()));
    // Any room this adds goes to the right of the text, which stays where it starts.
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index >= 0) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid->setColumnStretch(column, 1);
    }
}
} // namespace

std::unique_ptr<QMessageBox> QtPlatform::buildMessageBox(QWidget* owner, const std::string& title,
                                                         const std::string& text, int style)
{
    const MessageBoxStyle::Row& row = MessageBoxStyle::row(style);
    auto box = std::make_unique<QMessageBox>(row.icon, QString::fromStdString(title), QString::fromStdString(text),
                                             MessageBoxStyle::buttons(row), owner);
    box->setObjectName("MessageBox");
    if (row.icon == QMessageBox::NoIcon)
        dropIconIndent(*box);
    leaveRoomForTitle(*box);
    // Some desktops' styles put an icon on each standard button; the boxes show plain words
    // wherever they open.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

int QtPlatform::messageBox(QWidget* owner, const std::string& title, const std::string& text, int style)
{
    const std::unique_ptr<QMessageBox> box = buildMessageBox(owner, title, text, style);
    const int answer = MessageBoxStyle::answer(MessageBoxStyle::row(style), box->exec());
    // The keyboard goes back to the window that asked, also where no window manager does it.
    if (owner && owner->isVisible() && !ended_)
        owner->activateWindow();
    return answer;
}

void QtPlatform::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

RandomSource& QtPlatform::random()
{
    return random_;
}

uint32_t QtPlatform::WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData)
{
    const std::string helpFile = lpszHelp ? lpszHelp : "";
    switch (uCommand) {
    case HELP_CONTENTS:
        return helpDesk_.showContents(hWndMain, helpFile) ? 1 : 0;
    case HELP_HELPONHELP:
        return helpDesk_.showHelpOnHelp(hWndMain, helpFile) ? 1 : 0;
    case HELP_PARTIALKEY: {
        const auto* keyword = reinterpret_cast<const char*>(dwData);
        return helpDesk_.showKeywordSearch(hWndMain, helpFile, keyword ? QString::fromLocal8Bit(keyword) : QString())
            ? 1 : 0;
    }
    default:
        return 0;
    }
}

void QtPlatform::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Leaves every running event loop, the nested ones of dialogs and boxes included.
    QCoreApplication::exit(0);
}

bool QtPlatform::programEnded() const
{
    return ended_;
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

std::optional<HeldKeys> QtPlatform::keysHeldNow()
{
    return X11Keyboard::keysHeldNow();
}
