#include "support/TestEnvironment.h"
#include "vocabulary/SendLog.h"

#include <QDateTime>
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
    EXPECT_EQ(SendLog::line(QStringLiteral("deliver: pasted"), time), "2025-01-31T12:30:00Z deliver: pasted\n");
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

TEST(SendLogTest, AnUnwritableLogIsSilentAndKeepsWhatIsThere) {
    QFile::remove(SendLog::path());
    SendLog::note(QStringLiteral("kept"));
    QFile(SendLog::path()).setPermissions(QFile::ReadOwner);
    if (QFile file(SendLog::path()); file.open(QIODevice::Append)) {
        GTEST_SKIP() << "running with privileges that ignore file modes";
    }
    SendLog::note(QStringLiteral("lost"));
    QFile(SendLog::path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray log = readLog();
    EXPECT_TRUE(log.endsWith(" kept\n"));
    EXPECT_FALSE(log.contains("lost"));
}

}  // namespace
