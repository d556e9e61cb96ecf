/*
 * Swaps in a Qt message handler that stores messages while the display opens. Either release()
 * puts the old handler back and replays them in order, or a fatal message ends the process with
 * one line of explanation. The state sits at file scope because Qt's handler is a plain function
 * with no object passed to it, so just one guard may be active at a time.
 */
#include "DisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>

namespace {
// Category and text are copied, since the context Qt passes is valid during the handler call
// alone.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;
const char* programName = "tumblet";
QByteArray displayName;
} // namespace

DisplayGuard::DisplayGuard(const char* program, const char* display)
{
    // Just the pointer is kept, so the program name must outlive the guard; the display name is
    // copied, and nullptr leaves it empty.
    programName = program;
    displayName = display;
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(&DisplayGuard::hold);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    // Makes a second call harmless: main() releases early and the destructor calls again, after
    // the list is deleted.
    if (released_)
        return;
    released_ = true;
    // The old handler goes back before the replay, so a message raised meanwhile is not appended
    // to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held) {
        // The category survives the replay, but the source file, line and function are not stored.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    delete held;
    held = nullptr;
}

void DisplayGuard::reportNoDisplay(const char* program, const char* display, const char* reason)
{
    if (display)
        std::fprintf(stderr, "tumblet: cannot open the display \"%s\" (%s); to run without a screen use: xvfb-run -a %s\n",
                     display, reason && *reason ? reason : "no answer", program);
    else
        std::fprintf(stderr, "tumblet: no display found (DISPLAY is not set); to run without a screen use: xvfb-run -a %s\n",
                     program);
}

void DisplayGuard::hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt could not open any display: say so in one line, with the first thing Qt said
        // as the reason, and end without a core file.
        const QString reason = held->isEmpty() ? message : held->first().text;
        reportNoDisplay(programName, displayName.isEmpty() ? nullptr : displayName.constData(),
                        reason.section('\n', 0, 0).trimmed().toLocal8Bit().constData());
        // Ends at once, without running destructors or exit handlers, while the application object
        // is still being built.
        std::_Exit(1);
    }
    held->append({type, QByteArray(context.category ? context.category : "default"), message});
}
