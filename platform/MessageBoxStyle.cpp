/*
 * A fixed table ties each style number to its icon, its buttons and their answers. The caller
 * looks up a row, builds the box from buttons(), then passes the result of exec() to answer() with
 * the same row.
 */
#include "MessageBoxStyle.h"

#include "core/GameDisplay.h"

namespace {
using Style = MessageBoxStyle::Row;
constexpr QMessageBox::StandardButton None = QMessageBox::NoButton;

// The OK row must stay first, since row() falls back to it. {None, 0} fills an unused button slot.
const Style Rows[] = {
    {GameDisplay::StyleOk, QMessageBox::NoIcon, {{QMessageBox::Ok, GameDisplay::AnswerOk}, {None, 0}},
     GameDisplay::AnswerOk},
    {GameDisplay::StyleYesNoExclamation, QMessageBox::Warning,
     {{QMessageBox::Yes, GameDisplay::AnswerYes}, {QMessageBox::No, GameDisplay::AnswerNo}}, GameDisplay::AnswerNo},
    {GameDisplay::StyleOkCancelInformation, QMessageBox::Information,
     {{QMessageBox::Ok, GameDisplay::AnswerOk}, {QMessageBox::Cancel, GameDisplay::AnswerCancel}},
     GameDisplay::AnswerCancel},
};
} // namespace

const MessageBoxStyle::Row& MessageBoxStyle::row(int style)
{
    for (const Row& r : Rows)
        if (r.style == style)
            return r;
    return Rows[0];
}

QMessageBox::StandardButtons MessageBoxStyle::buttons(const Row& row)
{
    QMessageBox::StandardButtons all;
    for (const Button& b : row.buttons)
        if (b.button != None)
            all |= b.button;
    return all;
}

int MessageBoxStyle::answer(const Row& row, int pressed)
{
    // NoButton is 0, so without the None test a result of 0 would match the filler slot and answer
    // 0 instead of the row's dismissed value.
    for (const Button& b : row.buttons)
        if (b.button != None && b.button == pressed)
            return b.answer;
    return row.dismissed;
}
