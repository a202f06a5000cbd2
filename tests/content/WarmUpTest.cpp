#include "CatalogueFixture.h"

#include "content/SituationsFile.h"
#include "platform/notifications/Notifications.h"

#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Holds one kind of catalogue build until the test lets it go, or ten
// seconds have passed. Its state is shared with the build, which may still be
// on its way out of the pause when the test has moved on.
class BuildGate {
public:
    explicit BuildGate(QString what) : state_(std::make_shared<State>()) {
        Library::setBuildPause([state = state_, what = std::move(what)](const QString& now) {
            if (now == what)
                state->pause();
        });
    }
    ~BuildGate() {
        Library::setBuildPause({});
        release();
    }

    bool waitUntilHeld() {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, 5s, [this] { return state_->held; });
    }
    void release() {
        std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool open = false;

        void pause() {
            std::unique_lock lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait_for(lock, 10s, [this] { return open; });
        }
    };
    std::shared_ptr<State> state_;
};

class WarmUpTest : public CatalogueFixture {
protected:
    QObject observer;
    int announced = 0;

    void SetUp() override {
        CatalogueFixture::SetUp();
        Notifications::shared().observe(Library::libraryReady, &observer,
                                        [this](const QString&, const QVariantMap& info) {
                                            EXPECT_TRUE(info.isEmpty());
                                            ++announced;
                                        });
        shipLibrary({templateOf("image", "Neon poster"), templateOf("email", "Polite refusal")});
        shipTrends({trendOf("t1", "2026-01-02"), trendOf("t2", "2026-01-01", "video")});
        SituationsFile file;
        SituationsFile::Pack pack;
        pack.situations = {Words::verbatim("a bakery", "مخبز")};
        pack.angles = {{"a", Words::verbatim("Poster for {s}", "ملصق {s}"),
                        Words::verbatim("Make a poster", "ملصق"), Words::verbatim("w", "و")}};
        file.kinds.insert("image", pack);
        shipSituations(file.encode());
    }

    bool waitForAnnouncements(int count) {
        QElapsedTimer clock;
        clock.start();
        while (announced < count && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return announced >= count;
    }

    // The interface's setting: main-thread reads only try the locks.
    void interfaceMode() { Library::setNeverBlocksScreen(true); }
};

TEST_F(WarmUpTest, MainThreadReadsStartTheWarmUpAndSeeTheListsAfterIt) {
    interfaceMode();
    EXPECT_TRUE(Library::templates().isEmpty());
    ASSERT_TRUE(waitForAnnouncements(2));
    settle();
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(Library::isReady());
    EXPECT_EQ(titles(Library::templates()), (QStringList{"Neon poster", "Polite refusal"}));
    EXPECT_EQ(titles(Library::generated()), QStringList{"Poster for a bakery"});
    EXPECT_EQ(titles(Library::search("poster", Lang::en)),
              (QStringList{"Neon poster", "Poster for a bakery"}));
    EXPECT_EQ(ids(Library::searchTrends({})), (QStringList{"t1", "t2"}));
    EXPECT_EQ(Library::trendGroups().size(), 2);
    EXPECT_EQ(announced, 2);  // nothing read above was missing, so no further pass
}

TEST_F(WarmUpTest, TheFirstAnnouncementComesBeforeTheTrendsAreBuilt) {
    interfaceMode();
    BuildGate trends(QStringLiteral("trends"));
    Library::warmUp();
    ASSERT_TRUE(waitForAnnouncements(1));
    ASSERT_TRUE(trends.waitUntilHeld());
    EXPECT_EQ(titles(Library::everything()),
              (QStringList{"Neon poster", "Polite refusal", "Poster for a bakery"}));
    EXPECT_EQ(titles(Library::search("poster", Lang::en)),
              (QStringList{"Neon poster", "Poster for a bakery"}));
    EXPECT_TRUE(Library::trends().isEmpty());
    EXPECT_FALSE(Library::isReady());
    trends.release();
    ASSERT_TRUE(waitForAnnouncements(2));
    EXPECT_EQ(ids(Library::trends()), (QStringList{"t1", "t2"}));
    EXPECT_TRUE(Library::isReady());
}

TEST_F(WarmUpTest, OnePassAtATime) {
    {
        BuildGate templates(QStringLiteral("templates"));
        Library::warmUp();
        ASSERT_TRUE(templates.waitUntilHeld());
        for (int i = 0; i < 5; ++i)
            Library::warmUp();
    }
    settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 2);
    Library::warmUp();
    settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 4);
}

TEST_F(WarmUpTest, TheMainThreadNeverWaitsForABuild) {
    interfaceMode();
    // First fill the caches, then let a download make them stale, so the
    // main thread has something old to show while the rebuild holds the lock.
    Library::warmUp();
    ASSERT_TRUE(waitForAnnouncements(2));
    settle();

    // The lock itself held by a store, then a parse of each list under way.
    for (const QString& what :
         {QStringLiteral("keptLock"), QStringLiteral("templates"), QStringLiteral("trends")}) {
        BuildGate gate(what);
        if (what == u"trends")
            downloadTrends({trendOf("d1", "2026-05-05")});
        else
            downloadLibrary({templateOf("code", what == u"keptLock" ? "Downloading" : "Downloaded")});
        Library::templates();  // stale: starts a pass, which stops inside the build
        Library::trends();
        ASSERT_TRUE(gate.waitUntilHeld()) << what.toStdString();
        const std::function<void()> reads[] = {
            [] { Library::templates(); },   [] { Library::templates(QStringLiteral("image")); },
            [] { Library::trends(); },      [] { Library::generated(); },
            [] { Library::everything(); },  [] { Library::search(QStringLiteral("poster"), Lang::en); },
            [] { Library::trendGroups(); }, [] { Library::searchTrends({QStringLiteral("trend")}); },
            [] { Library::exclusives(); },  [] { Library::warmUp(); },
            [] { Library::isReady(); },
        };
        for (const auto& read : reads) {
            QElapsedTimer clock;
            clock.start();
            read();
            EXPECT_LT(clock.elapsed(), 500)
                << "a main-thread read waited while the " << what.toStdString() << " build held the lock";
        }
        if (what == u"templates") {
            // While the new download is parsed, the interface keeps the old list.
            EXPECT_EQ(titles(Library::templates()),
                      (QStringList{"Neon poster", "Polite refusal", "Downloading"}));
        }
        gate.release();
        settle();
    }
    announced = 0;
    Library::templates();
    settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(Library::templates()), (QStringList{"Neon poster", "Polite refusal", "Downloaded"}));
    EXPECT_EQ(ids(Library::trends()), (QStringList{"d1", "t1", "t2"}));
}

TEST_F(WarmUpTest, SituationsBuildDoesNotHoldUpTheMainThreadEither) {
    interfaceMode();
    BuildGate situations(QStringLiteral("situations"));
    Library::warmUp();
    ASSERT_TRUE(situations.waitUntilHeld());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Library::generated().isEmpty());
    Library::everything();
    Library::search(QStringLiteral("poster"), Lang::en);
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(WarmUpTest, ReadsOffTheMainThreadWaitAndBuild) {
    interfaceMode();  // only the main thread is spared
    QList<Template> seen;
    std::thread reader([&] { seen = Library::templates(); });
    reader.join();
    EXPECT_EQ(titles(seen), (QStringList{"Neon poster", "Polite refusal"}));
    EXPECT_EQ(announced, 0);
}

TEST_F(WarmUpTest, BeforeTheIndexAMainThreadSearchCoversTheTemplatesOnly) {
    std::thread([] { Library::templates(); }).join();  // templates cached, no index yet
    interfaceMode();
    EXPECT_EQ(titles(Library::search("poster", Lang::en)), QStringList{"Neon poster"});
    EXPECT_TRUE(Library::searchTrends({}).isEmpty());
    ASSERT_TRUE(waitForAnnouncements(2));
    settle();
    EXPECT_EQ(titles(Library::search("poster", Lang::en)),
              (QStringList{"Neon poster", "Poster for a bakery"}));
    EXPECT_EQ(ids(Library::searchTrends({})), (QStringList{"t1", "t2"}));
}

TEST_F(WarmUpTest, AMissingSituationsCatalogueDoesNotKeepTheWarmUpGoing) {
    QFile::remove(resources() + QStringLiteral("/Situations.json"));
    interfaceMode();
    Library::warmUp();
    ASSERT_TRUE(waitForAnnouncements(2));
    settle();
    // The interface reads again on every announcement; these reads must not
    // start yet another pass.
    EXPECT_TRUE(Library::generated().isEmpty());
    EXPECT_EQ(titles(Library::everything()), (QStringList{"Neon poster", "Polite refusal"}));
    settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 2);
}

TEST_F(WarmUpTest, WithoutTheInterfaceSettingTheMainThreadBuildsAndWaits) {
    EXPECT_EQ(titles(Library::templates()), (QStringList{"Neon poster", "Polite refusal"}));
    EXPECT_EQ(titles(Library::search("poster", Lang::en)),
              (QStringList{"Neon poster", "Poster for a bakery"}));
    EXPECT_EQ(ids(Library::searchTrends({})), (QStringList{"t1", "t2"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 0);
}

}  // namespace
