#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The program's one diagnostic log: "Zorvane Prompts/panel.log" in the logs
// folder, one event a line ("2025-01-31T09:30:00Z text"). Callers prefix their
// area ("deliver: ", "coach: ", "read: ", "test: "). Writing never fails toward
// the caller; a lost line is lost silently.
namespace SendLog {

// The log file's path, worked out once per process.
QString path();

// Appends one line. Line breaks inside the text are written as "\n" so that
// a text can never start a line of its own.
void note(const QString& text);

// The line note() would write at the given time (UTC, whole seconds).
QByteArray line(const QString& text, const QDateTime& time);

}  // namespace SendLog
