#include "QtPlatform.h"

#include "HelpDesk.h"
#include "MessageBoxStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int QtPlatform::messageBox(QWidget* owner, const std::string& title, const std::string& text, int style)
{
    QMessageBox box(MessageBoxStyle::icon(style), QString::fromStdString(title),
                    QString::fromStdString(text), MessageBoxStyle::buttons(style), owner);
    box.setObjectName("MessageBox");
    return MessageBoxStyle::answer(static_cast<QMessageBox::StandardButton>(box.exec()));
}

void QtPlatform::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

RandomSource& QtPlatform::random()
{
    return random_;
}

uint32_t QtPlatform::winHelp(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data)
{
    return HelpDesk::instance().request(owner, helpFile, command, data);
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
