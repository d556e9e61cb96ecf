#pragma once
#include <QAccessible>
#include <QList>
#include <QPointer>

// What reaches a screen reader, as the game's own shaping of the news (ReaderEvents) leaves
// it: installed before a window is made, it is the handler the window's events are passed on
// to, and it writes each one down. Qt hands events to the handlers only while a reader is
// active, which none is offscreen, so a test sends its events through ReaderEvents::update.
class ReaderEventLog {
public:
    struct Told {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
    };

    // Writes down from now on; a window made after this passes its events here.
    ReaderEventLog();
    ~ReaderEventLog();

    QList<Told> told() const { return told_; }
    void clear() { told_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    static QList<Told> told_;
    QAccessible::UpdateHandler previous_;
};
