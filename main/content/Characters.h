#pragma once

#include <QString>
#include <QStringView>

// Counting and cutting text by user-perceived characters (grapheme clusters),
// so an emoji or a letter with its marks counts once, as a person sees it.
namespace Characters {

// The number of characters, counting no further than `limit` (a limit below 0: no limit).
qsizetype count(QStringView text, qsizetype limit = -1);

// The first `n` characters of the text.
QString prefix(const QString& text, qsizetype n);

}  // namespace Characters
