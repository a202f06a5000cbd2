#pragma once

#include "content/SavedPrompt.h"

#include <QList>
#include <QString>

// What a well-written prompt saves over the goal the user first gave: the
// redo rounds a vague request would have cost, in minutes and tokens.
namespace Savings {

// Tokens of one AI reply, counted for every redo round saved.
inline constexpr qint64 replyTokens = 700;

// A rough token count: a quarter of the characters, at least 1.
qint64 tokens(const QString& text);

struct Saved {
    double rounds = 0;
    qint64 minutes = 0;
    qint64 tokens = 0;

    friend bool operator==(const Saved&, const Saved&) = default;
};

// What the final prompt saves over the original goal; nothing for an empty text.
Saved of(const QString& original, const QString& final);

struct Totals {
    qint64 prompts = 0;
    qint64 minutes = 0;
    qint64 tokens = 0;

    friend bool operator==(const Totals&, const Totals&) = default;
};

// The sums over a history; without one, over the stored history.
Totals total(const QList<SavedPrompt>& entries);
Totals total();

}  // namespace Savings
