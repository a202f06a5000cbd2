// The library's warm-up (parse the catalogues, expand the situations, build
// the search index and the trend groups) and a search over everything.
// Uses the shipped catalogues when the source tree has them, otherwise
// generated ones of a realistic size.
#include "content/Library.h"
#include "content/LibraryFile.h"
#include "content/SituationsFile.h"
#include "content/StoreFile.h"
#include "content/TrendsFile.h"
#include "vocabulary/Kinds.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

const QString shippedFolder = QStringLiteral(ZV_BENCH_RESOURCES);

bool shippedExist() {
    for (const char* name : {"Library.json", "Situations.json", "Trends.json"})
        if (!QFileInfo::exists(shippedFolder + u'/' + QLatin1String(name)))
            return false;
    return true;
}

Words pair(const QString& en, const QString& ar) {
    return Words::verbatim(en, ar);
}

// 400 hand-written templates with prompts of about 700 characters in each
// language, 16 kinds x 12 situations x 6 angles of generated ones, 300 trends.
void writeCatalogues(const QString& folder) {
    const QString enPrompt = QStringLiteral(
        "You are an expert copywriter. Write a clear, warm message for a small business owner who wants to "
        "announce a seasonal offer to loyal customers. Keep it under 120 words, use a friendly tone, add one "
        "call to action and avoid jargon. Give three subject lines and a short version for social media. ");
    const QString arPrompt = QStringLiteral(
        "أنت كاتب محترف. اكتب رسالة واضحة ودافئة لصاحب متجر صغير يريد الإعلان عن عرض موسمي لعملائه الأوفياء. "
        "اجعلها أقل من مئة وعشرين كلمة بنبرة ودودة، وأضف دعوة واحدة لاتخاذ إجراء وتجنب المصطلحات المعقدة. ");
    const QList<Kind> kinds = Kinds::everything();
    LibraryFile library;
    for (int i = 0; i < 400; ++i) {
        Template t;
        t.kind = kinds[i % kinds.size()].id;
        t.title = pair(QStringLiteral("Template number %1 for %2").arg(i).arg(t.kind),
                       QStringLiteral("قالب رقم %1").arg(i));
        t.prompt = pair(enPrompt + enPrompt.left(i % 200), arPrompt + arPrompt.left(i % 150));
        t.why = pair(QStringLiteral("Saves time"), QStringLiteral("يوفر الوقت"));
        t.category = QStringLiteral("Category %1").arg(i % 9);
        library.templates.append(t);
    }
    SituationsFile situations;
    for (const Kind& kind : kinds) {
        SituationsFile::Pack pack;
        pack.category = kind.id;
        for (int s = 0; s < 12; ++s)
            pack.situations.append(pair(QStringLiteral("situation %1 of %2").arg(s).arg(kind.id),
                                        QStringLiteral("موقف %1").arg(s)));
        for (int a = 0; a < 6; ++a)
            pack.angles.append(
                {QStringLiteral("a%1").arg(a),
                 pair(QStringLiteral("Angle %1 for {s}").arg(a), QStringLiteral("زاوية %1 لـ {s}").arg(a)),
                 pair(QStringLiteral("Help me with {s}, angle %1, step by step").arg(a),
                      QStringLiteral("ساعدني في {s} خطوة بخطوة")),
                 pair(QStringLiteral("why"), QStringLiteral("لماذا"))});
        situations.kinds.insert(kind.id, pack);
    }
    TrendsFile trends;
    trends.updated = QStringLiteral("2026-07-01");
    for (int i = 0; i < 300; ++i) {
        Trend t;
        t.id = QStringLiteral("trend-%1").arg(i);
        t.date = QStringLiteral("2026-%1-%2")
                     .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        t.kind = kinds[i % kinds.size()].id;
        t.hue = i;
        t.title = pair(QStringLiteral("Trend %1").arg(i), QStringLiteral("ترند %1").arg(i));
        t.summary = pair(QStringLiteral("A popular look this week"), QStringLiteral("مظهر رائج هذا الأسبوع"));
        t.prompt = pair(enPrompt, arPrompt);
        t.credit = pair(QStringLiteral("Zorvane"), QStringLiteral("زورفان"));
        if (i % 5 == 0)
            t.category = QStringLiteral("Ramadan");
        trends.items.append(t);
    }
    StoreFile::write(folder + QStringLiteral("/Library.json"), library.encode());
    StoreFile::write(folder + QStringLiteral("/Situations.json"), situations.encode());
    StoreFile::write(folder + QStringLiteral("/Trends.json"), trends.encode());
}

// The catalogues a benchmark runs on: the shipped ones (when the source tree
// has them) or generated ones.
enum class Catalogues { shipped, generated };

QString use(Catalogues which) {
    static QTemporaryDir scratch;
    static bool written = false;
    static std::optional<Catalogues> current;
    if (which == Catalogues::generated && !written) {
        writeCatalogues(scratch.path());
        written = true;
    }
    if (current != which) {
        QThreadPool::globalInstance()->waitForDone();
        Library::forgetCaches();
        Library::setFolder(scratch.path() + QStringLiteral("/data"));
        Library::setResources(which == Catalogues::shipped ? shippedFolder : scratch.path());
        current = which;
    }
    return which == Catalogues::shipped ? QStringLiteral("shipped") : QStringLiteral("generated");
}

QString sizes() {
    return QStringLiteral(" (%1 templates, %2 generated, %3 trends)")
        .arg(Library::templates().size())
        .arg(Library::generated().size())
        .arg(Library::trends().size());
}

void BM_WarmUp(benchmark::State& state, Catalogues which) {
    if (which == Catalogues::shipped && !shippedExist()) {
        state.SkipWithError("no shipped catalogues yet");
        return;
    }
    const QString name = use(which);
    for (auto _ : state) {
        state.PauseTiming();
        Library::forgetCaches();
        Library::setResources(Library::resources());  // the generated templates go too
        state.ResumeTiming();
        Library::warmUp();
        QThreadPool::globalInstance()->waitForDone();
    }
    state.SetLabel((name + sizes()).toStdString());
}

void BM_Search(benchmark::State& state, Catalogues which, const char* query) {
    if (which == Catalogues::shipped && !shippedExist()) {
        state.SkipWithError("no shipped catalogues yet");
        return;
    }
    const QString name = use(which);
    Library::warmUp();
    QThreadPool::globalInstance()->waitForDone();
    const QString text = QString::fromUtf8(query);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<Template> result = Library::search(text, Lang::en);
        found = result.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(name.toStdString() + ": " + std::to_string(found) + " of " +
                   std::to_string(Library::everything().size()));
}

#define ZV_WARM_UP(which)                                  \
    BENCHMARK_CAPTURE(BM_WarmUp, which, Catalogues::which) \
        ->Unit(benchmark::kMillisecond)                    \
        ->MeasureProcessCPUTime()                          \
        ->UseRealTime()                                    \
        ->Repetitions(9)                                   \
        ->ReportAggregatesOnly(true)
#define ZV_SEARCH(which, name, query)                                      \
    BENCHMARK_CAPTURE(BM_Search, which##_##name, Catalogues::which, query) \
        ->Unit(benchmark::kMicrosecond)                                    \
        ->Repetitions(5)                                                   \
        ->ReportAggregatesOnly(true)

ZV_WARM_UP(shipped);
ZV_WARM_UP(generated);
ZV_SEARCH(shipped, one_word, "email");
ZV_SEARCH(shipped, two_words, "write product");
ZV_SEARCH(shipped, arabic, "إعلان");
ZV_SEARCH(shipped, no_match, "xylophone");
ZV_SEARCH(generated, selective_words, "situation 3 of email");
ZV_SEARCH(generated, common_word, "message");
ZV_SEARCH(generated, broad_words, "angle situation");
ZV_SEARCH(generated, arabic, "إعلان");
ZV_SEARCH(generated, no_match, "xylophone");

}  // namespace

BENCHMARK_MAIN();
