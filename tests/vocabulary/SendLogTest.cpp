#include "support/TestEnvironment.h"
#include "vocabulary/SendLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

QByteArray readLog() {
    QFile file(SendLog::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SendLogTest, LinesAreTimeBlankText) {
    const QDateTime time(QDate(2025, 1, 31), QTime(13, 30, 0, 999), QTimeZone(3600));
    EXPECT_EQ(SendLog::line(QStringLiteral("deliver: pasted"), time),
              "2025-01-31T12:30:00Z deliver: pasted\n");
}

TEST(SendLogTest, FirstNoteCreatesAPrivateFileAndLaterNotesAppend) {
    QFile::remove(SendLog::path());
    SendLog::note(QStringLiteral("coach: one"));
    const QByteArray first = readLog();
    EXPECT_TRUE(first.endsWith(" coach: one\n")) << first.constData();
    EXPECT_EQ(first.count('\n'), 1);
    EXPECT_EQ(QFileInfo(SendLog::path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_TRUE(SendLog::path().endsWith(QStringLiteral("/.local/state/Zorvane Prompts/panel.log")));

    SendLog::note(QStringLiteral("coach: two"));
    const QByteArray both = readLog();
    EXPECT_TRUE(both.startsWith(first));
    EXPECT_TRUE(both.endsWith(" coach: two\n"));
}

TEST(SendLogTest, LineBreaksCannotForgeALine) {
    QFile::remove(SendLog::path());
    SendLog::note(QStringLiteral("read: title\n2025-01-01T00:00:00Z forged\r\u2028end"));
    const QByteArray log = readLog();
    EXPECT_EQ(log.count('\n'), 1);
    EXPECT_TRUE(log.contains("title\\n2025-01-01T00:00:00Z forged\\r\\u2028end")) << log.constData();
}

TEST(SendLogTest, ALogThatCannotBeOpenedIsSilent) {
    // A folder where the file should be cannot be opened for writing, even by root.
    QFile::remove(SendLog::path());
    ASSERT_TRUE(QDir().mkpath(SendLog::path()));
    SendLog::note(QStringLiteral("lost"));
    EXPECT_TRUE(QFileInfo(SendLog::path()).isDir());
    QDir(SendLog::path()).removeRecursively();
}

}  // namespace
