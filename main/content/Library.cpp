#include "content/Library.h"

#include "content/CanonicalText.h"
#include "content/LibraryFile.h"
#include "content/SearchIndex.h"
#include "content/SearchWords.h"
#include "content/SituationsFile.h"
#include "content/StoreFile.h"
#include "content/TrendsFile.h"
#include "platform/notifications/Notifications.h"
#include "platform/paths/Paths.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

QMutex pathsMutex;
QString folderOverride;
std::optional<std::optional<QString>> resourcesOverride;

template <class T>
struct Kept {
    QString key;  // the stamp of a list, or the key a derived value was made under
    T value;
};

// keptLock guards the lists parsed from the catalogues and every value
// derived from them; madeLock guards the generated templates. No code holds
// both at once.
QMutex keptLock;
std::optional<Kept<QList<Template>>> keptTemplates;
std::optional<Kept<QList<Trend>>> keptTrends;
std::optional<Kept<QList<Template>>> keptEverything;
// The indexes are handed out shared: a search holds on to the one it found
// without copying it, while a rebuild puts a new one in place.
using SharedIndex = std::shared_ptr<const SearchIndex>;
std::optional<Kept<SharedIndex>> keptSearchIndex;
std::optional<Kept<QHash<QString, QList<Trend>>>> keptGroups;
std::optional<Kept<SharedIndex>> keptFolded;

QMutex madeLock;
std::optional<QList<Template>> madeFromSituations;
// A build found no usable situations catalogue. Main-thread readers then stop
// asking for warm-ups: each pass announces the library, the interface reads it
// again, and a catalogue that can't be built would have it asking forever.
bool madeFailed = false;

// Flags of the warm-up, kept outside keptLock so that a main-thread caller
// never waits for a background build to test them.
std::atomic<bool> warming{false};
std::atomic<bool> ready{false};
std::atomic<bool> neverBlocks{false};

QMutex seamMutex;
std::function<void(const QString&)> buildPause;

void pauseInBuild(const QString& what) {
    std::function<void(const QString&)> pause;
    {
        QMutexLocker lock(&seamMutex);
        pause = buildPause;
    }
    if (pause)
        pause(what);
}

bool onMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// True when this caller may only try the locks.
bool mustNotWait() {
    return neverBlocks.load() && onMainThread();
}

// Shortest decimal text that reads back as the same number, with a decimal
// point even for whole numbers.
QString decimal(double value) {
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString inFolder(const QString& name) {
    return Library::folder() + QLatin1Char('/') + name;
}

std::optional<QString> inResources(const QString& name) {
    const std::optional<QString> folder = Library::resources();
    if (!folder)
        return std::nullopt;
    return *folder + QLatin1Char('/') + name;
}

template <class File>
std::optional<File> readDocument(const std::optional<QString>& path) {
    if (!path)
        return std::nullopt;
    const std::optional<QByteArray> bytes = StoreFile::read(*path);
    if (!bytes)
        return std::nullopt;
    return File::decode(*bytes);
}

QList<Template> buildTemplates() {
    pauseInBuild(QStringLiteral("templates"));
    const std::optional<LibraryFile> shipped =
        readDocument<LibraryFile>(inResources(QStringLiteral("Library.json")));
    const std::optional<LibraryFile> update =
        readDocument<LibraryFile>(inFolder(QStringLiteral("library-update.json")));
    QList<Template> list = shipped ? shipped->templates : QList<Template>();
    if (!update)
        return list;
    QSet<QString> titles;
    titles.reserve(list.size());
    for (const Template& t : list)
        titles.insert(CanonicalText::key(t.title.en));
    for (const Template& t : update->templates)
        if (!titles.contains(CanonicalText::key(t.title.en)))
            list.append(t);
    return list;
}

void newestFirst(QList<Trend>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Trend& a, const Trend& b) { return a.date > b.date; });
}

QList<Trend> buildTrends() {
    pauseInBuild(QStringLiteral("trends"));
    const std::optional<TrendsFile> shipped =
        readDocument<TrendsFile>(inResources(QStringLiteral("Trends.json")));
    const std::optional<TrendsFile> update =
        readDocument<TrendsFile>(inFolder(QStringLiteral("trends-update.json")));
    QList<Trend> downloaded = update ? update->items : QList<Trend>();
    QSet<QString> ids;
    for (const Trend& trend : downloaded)
        ids.insert(CanonicalText::key(trend.id));
    newestFirst(downloaded);
    QList<Trend> rest;
    if (shipped)
        for (const Trend& trend : shipped->items)
            if (!ids.contains(CanonicalText::key(trend.id)))
                rest.append(trend);
    newestFirst(rest);
    return downloaded + rest;
}

// One build of each list at a time; only readers that may wait take these.
QMutex templatesBuild;
QMutex trendsBuild;

// The list behind a stamp-keyed cache. A caller that must not wait gets what
// the cache holds (nothing while the lock is busy) and, when that is missing
// or stale, a warm-up pass to bring it up to date.
//
// The build itself runs outside keptLock, so that the interface can read the
// other lists while one is being parsed: the warm-up announces the templates
// before it parses the trends, and the interface reads them right then.
template <class T>
QList<T> cached(std::optional<Kept<QList<T>>>& cache, const QString& stamp, QList<T> (*make)(),
                QMutex& buildLock) {
    if (mustNotWait()) {
        if (!keptLock.tryLock())
            return {};
        const std::optional<Kept<QList<T>>> copy = cache;
        keptLock.unlock();
        if (!copy) {
            Library::warmUp();
            return {};
        }
        if (copy->key != stamp)
            Library::warmUp();
        return copy->value;
    }
    const auto fresh = [&]() -> std::optional<QList<T>> {
        QMutexLocker lock(&keptLock);
        if (cache && cache->key == stamp)
            return cache->value;
        return std::nullopt;
    };
    if (std::optional<QList<T>> list = fresh())
        return *list;
    QMutexLocker build(&buildLock);
    if (std::optional<QList<T>> list = fresh())  // built by another thread meanwhile
        return *list;
    QList<T> list = make();
    QMutexLocker lock(&keptLock);
    pauseInBuild(QStringLiteral("keptLock"));
    cache = Kept<QList<T>>{stamp, list};
    return list;
}

QString replaceSituation(QString pattern, const QString& situation) {
    return pattern.replace(QStringLiteral("{s}"), situation);
}

std::optional<QList<Template>> buildGenerated() {
    pauseInBuild(QStringLiteral("situations"));
    const std::optional<SituationsFile> file =
        readDocument<SituationsFile>(inResources(QStringLiteral("Situations.json")));
    if (!file)
        return std::nullopt;
    QList<QPair<QString, SituationsFile::Pack>> entries;
    const QList<Kind> kinds = Kinds::everything();
    for (const Kind& kind : kinds) {
        const auto pack = file->kinds.constFind(kind.id);
        if (pack != file->kinds.cend())
            entries.append({kind.id, *pack});
    }
    for (const SituationsFile::Pack& pack : file->packs.value_or(QList<SituationsFile::Pack>())) {
        if (!pack.kind)
            continue;
        const bool known =
            std::any_of(kinds.begin(), kinds.end(), [&](const Kind& kind) { return kind.id == *pack.kind; });
        if (known)
            entries.append({*pack.kind, pack});
    }
    QList<Template> list;
    for (const auto& [kindID, pack] : entries)
        for (const SituationsFile::Angle& angle : pack.angles)
            for (const Words& situation : pack.situations) {
                Template t;
                t.kind = kindID;
                t.title = Words(replaceSituation(angle.title.en, situation.en),
                                replaceSituation(angle.title.ar, situation.ar));
                t.why = angle.why;
                t.situation = situation;
                t.goal = Words(replaceSituation(angle.goal.en, situation.en),
                               replaceSituation(angle.goal.ar, situation.ar));
                t.category = pack.category;
                list.append(std::move(t));
            }
    return list;
}

// Title, prompt and goal in both languages and the kind, folded.
SearchWords haystack(const Template& t) {
    const Words goal = t.goal.value_or(Words());
    const QString joined = t.title.en + u' ' + t.title.ar + u' ' + t.prompt.en + u' ' + t.prompt.ar + u' ' +
                           goal.en + u' ' + goal.ar + u' ' + t.kind;
    return SearchWords(PromptWriter::fold(joined));
}

SearchWords haystack(const Trend& t) {
    const QString joined = t.title.en + u' ' + t.title.ar + u' ' + t.summary.en + u' ' + t.summary.ar + u' ' +
                           t.prompt.en + u' ' + t.prompt.ar + u' ' + t.kind + u' ' +
                           t.category.value_or(QString());
    return SearchWords(PromptWriter::fold(joined));
}

QList<SearchWords> queryWords(const QString& text) {
    QList<SearchWords> words;
    for (const QString& piece : PromptWriter::fold(text).split(u' ', Qt::SkipEmptyParts))
        words.append(SearchWords(piece));
    return words;
}

QString heldStamp(const std::optional<Kept<QList<Template>>>& cache) {
    return cache ? cache->key : QString();
}

QString trendListKey(const QList<Trend>& list) {
    return QString::number(list.size()) + u'|' + list.first().id + u'|' +
           (keptTrends ? keptTrends->key : QString());
}

void announceReady() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [] { Notifications::shared().post(Library::libraryReady); }, Qt::QueuedConnection);
}

void warmUpPass() {
    Library::templates();
    Library::generated();
    Library::search(QStringLiteral("warm"), Lang::en);
    announceReady();
    Library::trends();
    Library::trendGroups();
    Library::searchTrends({QStringLiteral("warm")});
    ready.store(true);
    warming.store(false);
    announceReady();
}

}  // namespace

namespace Library {

QString folder() {
    QMutexLocker lock(&pathsMutex);
    return folderOverride.isEmpty() ? Paths::dataFolder() : folderOverride;
}

void setFolder(const QString& path) {
    QMutexLocker lock(&pathsMutex);
    folderOverride = path;
}

std::optional<QString> resources() {
    {
        QMutexLocker lock(&pathsMutex);
        if (resourcesOverride)
            return *resourcesOverride;
    }
    const QString path = Paths::resources();
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

void setResources(const std::optional<QString>& path) {
    {
        QMutexLocker lock(&pathsMutex);
        resourcesOverride = path;
    }
    // The generated templates belong to the situations of the old folder.
    QMutexLocker lock(&madeLock);
    madeFromSituations.reset();
    madeFailed = false;
}

bool neverBlocksScreen() {
    return neverBlocks.load();
}

void setNeverBlocksScreen(bool on) {
    neverBlocks.store(on);
}

QString stamp(const QString& path) {
    struct stat info {};
    QString time = QStringLiteral("0.0");
    QString size = QStringLiteral("-1");
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        time = decimal(double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9);
        size = QString::number(qint64(info.st_size));
    }
    return resources().value_or(QString()) + u'|' + path + u'|' + time + u'|' + size;
}

QList<Template> templates() {
    return cached(keptTemplates, stamp(inFolder(QStringLiteral("library-update.json"))), &buildTemplates,
                  templatesBuild);
}

QList<Template> templates(const QString& kind) {
    QList<Template> list;
    for (const Template& t : templates())
        if (t.kind == kind)
            list.append(t);
    return list;
}

QList<Trend> trends() {
    return cached(keptTrends, stamp(inFolder(QStringLiteral("trends-update.json"))), &buildTrends,
                  trendsBuild);
}

QList<Template> generated() {
    if (mustNotWait()) {
        if (!madeLock.tryLock())
            return {};
        const std::optional<QList<Template>> made = madeFromSituations;
        const bool failed = madeFailed;
        madeLock.unlock();
        if (!made && !failed)
            warmUp();
        return made.value_or(QList<Template>());
    }
    QMutexLocker lock(&madeLock);
    if (madeFromSituations)
        return *madeFromSituations;
    std::optional<QList<Template>> made = buildGenerated();
    madeFailed = !made;
    if (made)
        madeFromSituations = made;
    return made.value_or(QList<Template>());
}

QList<Template> everything() {
    const QList<Template> listed = templates();
    const QList<Template> made = generated();
    if (mustNotWait()) {
        // A background build may hold the lock for a while; the interface
        // then gets the joined list without the cache's help.
        if (!keptLock.tryLock())
            return listed + made;
    } else {
        keptLock.lock();
    }
    const QString key = QString::number(listed.size()) + u'|' + QString::number(made.size()) + u'|' +
                        heldStamp(keptTemplates);
    if (!keptEverything || keptEverything->key != key)
        keptEverything = Kept<QList<Template>>{key, listed + made};
    QList<Template> all = keptEverything->value;
    keptLock.unlock();
    return all;
}

QList<Template> search(const QString& text, Lang lang, const std::optional<QList<Template>>& in) {
    const QList<SearchWords> words = queryWords(text);
    if (in) {
        if (words.isEmpty())
            return *in;
        QList<Template> found;
        for (const Template& t : *in)
            if (haystack(t).has(words))
                found.append(t);
        return found;
    }
    const QList<Template> all = everything();
    if (words.isEmpty())
        return all;
    const QString firstTitle = all.isEmpty() ? QString() : all.first().title.en;
    const auto keyNow = [&] {
        return QString::number(all.size()) + u'|' + firstTitle + u'|' + heldStamp(keptTemplates);
    };
    SharedIndex index;
    if (mustNotWait()) {
        if (keptLock.tryLock()) {
            if (keptSearchIndex && keptSearchIndex->key == keyNow())
                index = keptSearchIndex->value;
            keptLock.unlock();
            if (!index)
                warmUp();
        }
    } else {
        keptLock.lock();
        const QString key = keyNow();
        if (keptSearchIndex && keptSearchIndex->key == key)
            index = keptSearchIndex->value;
        keptLock.unlock();
        if (!index) {
            QList<SearchWords> haystacks;
            haystacks.reserve(all.size());
            for (const Template& t : all)
                haystacks.append(haystack(t));
            index = std::make_shared<const SearchIndex>(std::move(haystacks));
            keptLock.lock();
            keptSearchIndex = Kept<SharedIndex>{key, index};
            keptLock.unlock();
        }
    }
    if (!index || index->size() != all.size())
        return search(text, lang, templates());
    const std::vector<qsizetype> matches = index->matching(words);
    if (qsizetype(matches.size()) == all.size())
        return all;  // shared, not copied
    QList<Template> found;
    found.reserve(qsizetype(matches.size()));
    for (qsizetype n : matches)
        found.append(all[n]);
    return found;
}

QHash<QString, QList<Trend>> trendGroups() {
    const QList<Trend> list = trends();
    if (list.isEmpty())
        return {};
    // Grouping is cheap, so a main-thread caller that finds the lock busy
    // groups the list itself rather than wait or answer with nothing.
    const bool mayOnlyTry = mustNotWait();
    const auto take = [mayOnlyTry] { return mayOnlyTry ? keptLock.tryLock() : (keptLock.lock(), true); };
    QString key;
    if (take()) {
        key = trendListKey(list);
        std::optional<QHash<QString, QList<Trend>>> groups;
        if (keptGroups && keptGroups->key == key)
            groups = keptGroups->value;
        keptLock.unlock();
        if (groups)
            return *groups;
    }
    QHash<QString, QList<Trend>> groups;
    for (const Trend& trend : list)
        groups[trend.group()].append(trend);
    if (!key.isEmpty() && take()) {
        keptGroups = Kept<QHash<QString, QList<Trend>>>{key, groups};
        keptLock.unlock();
    }
    return groups;
}

QList<Trend> searchTrends(const QStringList& words) {
    const QList<Trend> list = trends();
    QList<SearchWords> wanted;
    for (const QString& word : words)
        wanted.append(SearchWords(word));
    SharedIndex index;
    if (!list.isEmpty()) {
        if (mustNotWait()) {
            // The main thread never builds the index; it asks the warm-up to.
            if (keptLock.tryLock()) {
                if (keptFolded && keptFolded->key == trendListKey(list))
                    index = keptFolded->value;
                keptLock.unlock();
                if (!index)
                    warmUp();
            }
        } else {
            keptLock.lock();
            const QString key = trendListKey(list);
            if (keptFolded && keptFolded->key == key)
                index = keptFolded->value;
            keptLock.unlock();
            if (!index) {
                QList<SearchWords> haystacks;
                haystacks.reserve(list.size());
                for (const Trend& trend : list)
                    haystacks.append(haystack(trend));
                index = std::make_shared<const SearchIndex>(std::move(haystacks));
                keptLock.lock();
                keptFolded = Kept<SharedIndex>{key, index};
                keptLock.unlock();
            }
        }
    }
    if (!index || index->size() != list.size())
        return {};
    const std::vector<qsizetype> matches = index->matching(wanted);
    if (qsizetype(matches.size()) == list.size())
        return list;
    QList<Trend> found;
    found.reserve(qsizetype(matches.size()));
    for (qsizetype n : matches)
        found.append(list[n]);
    return found;
}

QList<Trend> exclusives() {
    QList<Trend> list;
    for (const Trend& trend : trends())
        if (trend.isExclusive())
            list.append(trend);
    return list;
}

void warmUp() {
    bool idle = false;
    if (!warming.compare_exchange_strong(idle, true))
        return;
    QThreadPool::globalInstance()->start(&warmUpPass);
}

bool isReady() {
    return ready.load();
}

void forgetCaches() {
    {
        QMutexLocker lock(&keptLock);
        keptTemplates.reset();
        keptTrends.reset();
        keptEverything.reset();
        keptSearchIndex.reset();
        keptGroups.reset();
        keptFolded.reset();
    }
    {
        QMutexLocker lock(&madeLock);
        madeFromSituations.reset();
        madeFailed = false;
    }
    ready.store(false);
    neverBlocks.store(false);
}

void setBuildPause(std::function<void(const QString& what)> pause) {
    QMutexLocker lock(&seamMutex);
    buildPause = std::move(pause);
}

}  // namespace Library
