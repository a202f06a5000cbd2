// Arabic digit conversion over a 10 KB Arabic text, with and without Latin
// digits. A text without Latin digits must come back without a copy, so its
// cost is one scan.
#include "vocabulary/Digits.h"

#include <benchmark/benchmark.h>

namespace {

QString arabicText(bool withDigits) {
    const QString sentence =
        withDigits ? QStringLiteral(
                         "اكتب خطة من 3 خطوات لزيادة المبيعات 25% خلال 90 يومًا مع Claude 3.5 و --ar 16:9 ")
                   : QStringLiteral(
                         "اكتب خطة واضحة لزيادة المبيعات خلال الربع القادم مع أمثلة عملية وجدول زمني دقيق ");
    QString text;
    while (text.toUtf8().size() < 10 * 1024)
        text += sentence;
    return text;
}

void BM_ArabicDigitsWithoutLatinDigits(benchmark::State& state) {
    const QString text = arabicText(false);
    for (auto _ : state) {
        QString result = arabicDigits(text);
        benchmark::DoNotOptimize(result);
        if (result.constData() != text.constData())
            state.SkipWithError("a text without digits was copied");
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ArabicDigitsWithoutLatinDigits);

void BM_ArabicDigitsWithLatinDigits(benchmark::State& state) {
    const QString text = arabicText(true);
    for (auto _ : state) {
        QString result = arabicDigits(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ArabicDigitsWithLatinDigits);

}  // namespace

BENCHMARK_MAIN();
