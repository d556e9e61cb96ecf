/*
 * Installs record as Qt's accessibility update handler for the object's lifetime, emptying the
 * shared static list at both ends.
 */
#include "ReaderEventLog.h"

QList<ReaderEventLog::Told> ReaderEventLog::told_;

ReaderEventLog::ReaderEventLog() : previous_(QAccessible::installUpdateHandler(&ReaderEventLog::record))
{
    told_.clear();
}

ReaderEventLog::~ReaderEventLog()
{
    QAccessible::installUpdateHandler(previous_);
    told_.clear();
}

void ReaderEventLog::record(QAccessibleEvent* event)
{
    told_.append({event->type(), event->object(), event->child()});
}
