#pragma once

#include "content/Library.h"
#include "content/LibraryFile.h"
#include "content/StoreFile.h"
#include "content/TrendsFile.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Small catalogues in a temporary resources folder and data folder, with
// every library cache forgotten, so each test starts as the program does.
class CatalogueFixture : public ::testing::Test {
protected:
    QTemporaryDir root;

    void SetUp() override {
        TestEnvironment::reset();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("resources"));
        Library::setResources(resources());
        Library::setFolder(data());
        settle();
        Library::forgetCaches();
    }

    void TearDown() override {
        Library::setBuildPause({});
        settle();
        Library::forgetCaches();
        Library::setFolder(QString());
        Library::setResources(std::nullopt);
    }

    QString resources() const { return root.path() + QStringLiteral("/resources"); }
    QString data() const { return root.path() + QStringLiteral("/data"); }

    void put(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(StoreFile::write(path, bytes)); }
    void shipLibrary(const QList<Template>& list) {
        put(resources() + QStringLiteral("/Library.json"), LibraryFile{1, list}.encode());
    }
    void shipTrends(const QList<Trend>& list) {
        put(resources() + QStringLiteral("/Trends.json"),
            TrendsFile{QStringLiteral("2026-01-01"), list}.encode());
    }
    void shipSituations(const QByteArray& json) {
        put(resources() + QStringLiteral("/Situations.json"), json);
    }
    void downloadLibrary(const QList<Template>& list) {
        put(data() + QStringLiteral("/library-update.json"), LibraryFile{1, list}.encode());
    }
    void downloadTrends(const QList<Trend>& list) {
        put(data() + QStringLiteral("/trends-update.json"),
            TrendsFile{QStringLiteral("2026-02-01"), list}.encode());
    }

public:
    // Waits for any warm-up pass to end and delivers what it posted.
    static void settle() {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    static Template templateOf(const QString& kind, const QString& title, const QString& prompt = QString()) {
        Template t;
        t.kind = kind;
        t.title = Words::verbatim(title, QStringLiteral("عنوان ") + title);
        t.prompt = Words::verbatim(prompt.isEmpty() ? QStringLiteral("Write about ") + title : prompt,
                                   QStringLiteral("اكتب"));
        t.why = Words::verbatim(QStringLiteral("because"), QStringLiteral("لأن"));
        return t;
    }

    static Trend trendOf(const QString& id, const QString& date,
                         const QString& kind = QStringLiteral("image")) {
        Trend t;
        t.id = id;
        t.date = date;
        t.kind = kind;
        t.hue = 200;
        t.title = Words::verbatim(QStringLiteral("Trend ") + id, QStringLiteral("ترند ") + id);
        t.summary = Words::verbatim(QStringLiteral("summary"), QStringLiteral("ملخص"));
        t.prompt = Words::verbatim(QStringLiteral("prompt of ") + id, QStringLiteral("نص"));
        t.credit = Words::verbatim(QStringLiteral("credit"), QStringLiteral("شكر"));
        return t;
    }

    static QStringList titles(const QList<Template>& list) {
        QStringList out;
        for (const Template& t : list)
            out << t.title.en;
        return out;
    }

    static QStringList ids(const QList<Trend>& list) {
        QStringList out;
        for (const Trend& t : list)
            out << t.id;
        return out;
    }
};
