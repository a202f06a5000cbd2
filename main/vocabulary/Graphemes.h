#pragma once

#include <QString>

// Lengths and cuts of texts as the user sees them: extended grapheme
// clusters, so an emoji or a letter with its marks is never split.
namespace Graphemes {

// The number of characters, counting no further than `limit` (below 0: no limit).
qsizetype count(const QString& text, qsizetype limit = -1);

// The first (last) `n` characters; the whole text when it has no more.
QString prefix(const QString& text, qsizetype n);
QString suffix(const QString& text, qsizetype n);

}  // namespace Graphemes
