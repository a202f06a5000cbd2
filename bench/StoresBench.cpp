// Adding a written prompt to a full history of 2,000 saved prompts: one read
// and decode of the whole file, the score and savings of the new prompt, one
// encode and the atomic private write. Prompts are composed by the local
// writer, so their size is that of real ones.
#include "content/History.h"
#include "content/Library.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QStringList goals{
    QStringLiteral("write a welcome email for new customers of my bakery"),
    QStringLiteral("a logo for a coffee shop called Dune, warm colours"),
    QStringLiteral("plan a product launch for a budgeting app in three months"),
    QStringLiteral("اكتب منشورًا لإنستغرام عن افتتاح فرع جديد للمطعم"),
    QStringLiteral("explain recursion to a beginner with a short python example"),
    QStringLiteral("a 30 second video ad for running shoes at sunrise"),
};

QString composed(const QString& goal, Target target) {
    PromptRequest request;
    request.goal = goal;
    request.kindID = PromptWriter::detectKind(goal).kind.id;
    request.target = target;
    request.lang = PromptWriter::language(goal);
    return PromptWriter::write(request);
}

// A history of `count` distinct prompts, written through the store itself.
void fill(int count) {
    QList<SavedPrompt> entries;
    const std::array targets{Target::chatGPT, Target::claude, Target::midjourney, Target::gemini};
    for (int i = 0; i < count; ++i) {
        SavedPrompt e;
        e.date = QDateTime::currentDateTimeUtc().addSecs(-3600 - i * 600);
        e.goal = goals.at(i % goals.size()) + QStringLiteral(" #%1").arg(i);
        e.target = rawValue(targets[i % targets.size()]);
        e.prompt = composed(e.goal, targets[i % targets.size()]);
        e.kind = PromptWriter::detectKind(e.goal).kind.id;
        e.score = 70;
        e.lang = PromptWriter::language(e.goal);
        e.savedMinutes = 8;
        e.savedTokens = 1500;
        entries.append(e);
    }
    History::save(entries);
}

void BM_HistoryAddToFullHistory(benchmark::State& state) {
    QTemporaryDir folder;
    Library::setFolder(folder.path());
    fill(int(History::limit));
    const qint64 fileSize = QFileInfo(History::file()).size();
    // Each round adds a new prompt for a new goal, so nothing merges and the oldest entry drops out.
    QStringList newGoals;
    QStringList newPrompts;
    for (int i = 0; i < 64; ++i) {
        newGoals.append(goals.at(i % goals.size()) + QStringLiteral(" new %1").arg(i));
        newPrompts.append(composed(newGoals.last(), Target::claude));
    }
    int n = 0;
    for (auto _ : state) {
        const int i = n++ % 64;
        SavedPrompt added =
            History::add(newGoals.at(i), std::nullopt, Target::claude, newPrompts.at(i), false);
        benchmark::DoNotOptimize(added);
    }
    state.counters["fileKB"] = double(fileSize) / 1024.0;
    Library::setFolder(QString());
}
BENCHMARK(BM_HistoryAddToFullHistory)->Unit(benchmark::kMillisecond);

// The same history read back alone, for comparison.
void BM_HistoryLoadFullHistory(benchmark::State& state) {
    QTemporaryDir folder;
    Library::setFolder(folder.path());
    fill(int(History::limit));
    for (auto _ : state) {
        QList<SavedPrompt> entries = History::load();
        benchmark::DoNotOptimize(entries);
    }
    Library::setFolder(QString());
}
BENCHMARK(BM_HistoryLoadFullHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
