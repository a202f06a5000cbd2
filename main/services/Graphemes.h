#pragma once

#include <QString>

// Lengths and cuts of texts as the user sees them: extended grapheme
// clusters, so an emoji or a letter with its marks is never split.
namespace Graphemes {

int count(const QString& text);

// The first (last) `n` characters; the whole text when it has no more.
QString prefix(const QString& text, int n);
QString suffix(const QString& text, int n);

}  // namespace Graphemes
