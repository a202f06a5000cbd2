#include "content/Savings.h"

#include "vocabulary/Graphemes.h"
#include "content/History.h"
#include "vocabulary/PromptCheck.h"

#include <cmath>

namespace Savings {

qint64 tokens(const QString& text) {
    const qint64 characters = Graphemes::count(text);
    return characters < 4 ? 1 : characters / 4;
}

Saved of(const QString& original, const QString& final) {
    if (original.isEmpty() || final.isEmpty())
        return {};
    const PromptCheck::Report before = PromptCheck::check(original, std::nullopt, Target::any);
    const PromptCheck::Report after = PromptCheck::check(final, std::nullopt, Target::any);
    Saved saved;
    saved.rounds = std::max(0.0, before.likelyRedos - after.likelyRedos);
    saved.minutes = qint64(std::round(double(PromptCheck::minutesPerRedo(before.kind)) * saved.rounds));
    saved.tokens = qint64(std::round(double(tokens(original) + replyTokens) * saved.rounds));
    return saved;
}

Totals total(const QList<SavedPrompt>& entries) {
    Totals totals;
    totals.prompts = entries.size();
    for (const SavedPrompt& entry : entries) {
        totals.minutes += entry.savedMinutes.value_or(0);
        totals.tokens += entry.savedTokens.value_or(0);
    }
    return totals;
}

Totals total() {
    return total(History::load());
}

}  // namespace Savings
