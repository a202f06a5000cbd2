#pragma once

#include "vocabulary/Words.h"

#include <QList>
#include <QString>

#include <optional>

// Catalogue texts are compared the way a reader sees them: two texts that
// differ only in Unicode normalisation (a precomposed letter against a letter
// and a combining mark) are the same text.
namespace CanonicalText {

inline QString key(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

// Records and plain values compare by their own equality.
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}

inline bool same(const QString& a, const QString& b) {
    return a == b || key(a) == key(b);
}

inline bool same(const Words& a, const Words& b) {
    return same(a.en, b.en) && same(a.ar, b.ar);
}

template <class T>
bool same(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

template <class T>
bool same(const QList<T>& a, const QList<T>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

}  // namespace CanonicalText
