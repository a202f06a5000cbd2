// Speed of the local prompt engine on one core. Targets (medians): writing a
// typical request under 100 µs, checking a 2,000-character prompt under
// 200 µs, kind detection and analysis of a one-line goal under 20 µs.

#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"

#include <benchmark/benchmark.h>

namespace {

const QString oneLineGoal =
    QStringLiteral("write a short story about a lighthouse keeper for my kids, about 800 words");
const QString arabicGoal = QStringLiteral("اكتب قصة قصيرة عن حارس منارة لأطفالي بنبرة دافئة");

PromptRequest typicalRequest() {
    PromptRequest request;
    request.goal = oneLineGoal;
    request.kindID = QStringLiteral("writing");
    request.target = Target::chatGPT;
    request.answers = {{QStringLiteral("form"), QStringLiteral("Short story")},
                       {QStringLiteral("feeling"), QStringLiteral("Hope")}};
    request.lang = Lang::en;
    return request;
}

// A prompt a user might paste: about 2,000 characters of plain English.
QString longPrompt() {
    const QString paragraph = QStringLiteral(
        "I run a small bakery in Leeds called Crumb and Co, and we are opening a second shop next spring. "
        "I need a launch plan for the new shop that covers the weeks before opening, the opening weekend and "
        "the first month after it. Our customers are mostly young families and office workers who pass by "
        "in the morning. We have a modest budget and two people who can help with social media. ");
    QString text;
    while (text.size() < 2000)
        text += paragraph;
    return text.left(2000);
}

// The same in Arabic, with a tone and an audience for the analysis to find.
QString longArabicPrompt() {
    const QString paragraph = QStringLiteral(
        "أدير مخبزًا صغيرًا في دبي اسمه كرمب، ونفتتح فرعًا ثانيًا في الربيع القادم. أريد خطة إطلاق للفرع الجديد "
        "تغطي الأسابيع التي تسبق الافتتاح وعطلة الافتتاح والشهر الأول بعده، بنبرة ودودة ومهنية. عملاؤنا "
        "عائلات "
        "شابة وموظفون يمرون صباحًا، وميزانيتنا محدودة ولدينا شخصان يساعدان في وسائل التواصل. ");
    QString text;
    while (text.size() < 2000)
        text += paragraph;
    return text.left(2000);
}

void BM_WriteTypicalRequest(benchmark::State& state) {
    const PromptRequest request = typicalRequest();
    for (auto _ : state)
        benchmark::DoNotOptimize(PromptWriter::write(request));
}
BENCHMARK(BM_WriteTypicalRequest);

void BM_WriteArabicRequest(benchmark::State& state) {
    PromptRequest request = typicalRequest();
    request.goal = arabicGoal;
    request.lang = Lang::ar;
    for (auto _ : state)
        benchmark::DoNotOptimize(PromptWriter::write(request));
}
BENCHMARK(BM_WriteArabicRequest);

void BM_Check2000Characters(benchmark::State& state) {
    const QString prompt = longPrompt();
    for (auto _ : state)
        benchmark::DoNotOptimize(PromptCheck::check(prompt));
}
BENCHMARK(BM_Check2000Characters);

void BM_Check2000ArabicCharacters(benchmark::State& state) {
    const QString prompt = longArabicPrompt();
    for (auto _ : state)
        benchmark::DoNotOptimize(PromptCheck::check(prompt));
}
BENCHMARK(BM_Check2000ArabicCharacters);

void BM_DetectKindOneLine(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PromptWriter::detectKind(oneLineGoal));
}
BENCHMARK(BM_DetectKindOneLine);

// What the write flow does with a fresh goal: its kind, then the questions still open.
void BM_AnalyseOneLine(benchmark::State& state) {
    for (auto _ : state) {
        const KindGuess guess = PromptWriter::detectKind(oneLineGoal);
        benchmark::DoNotOptimize(PromptWriter::questions(oneLineGoal, guess.kind));
    }
}
BENCHMARK(BM_AnalyseOneLine);

void BM_AnalyseArabicOneLine(benchmark::State& state) {
    for (auto _ : state) {
        const KindGuess guess = PromptWriter::detectKind(arabicGoal);
        benchmark::DoNotOptimize(PromptWriter::questions(arabicGoal, guess.kind));
    }
}
BENCHMARK(BM_AnalyseArabicOneLine);

}  // namespace

BENCHMARK_MAIN();
