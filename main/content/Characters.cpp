#include "content/Characters.h"

#include <QTextBoundaryFinder>

namespace {

// Below U+0300 nothing joins into a larger character except CR LF, so such a
// text has one character per UTF-16 unit and needs no break finder.
bool isPlain(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0300 || u == u'\r')
            return false;
    }
    return true;
}

}  // namespace

namespace Characters {

qsizetype count(QStringView text, qsizetype limit) {
    if (isPlain(text))
        return limit >= 0 ? std::min(text.size(), limit) : text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype n = 0;
    while (finder.toNextBoundary() >= 0) {
        ++n;
        if (limit >= 0 && n >= limit)
            break;
    }
    return n;
}

QString prefix(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (text.size() <= n)
        return text;
    if (isPlain(text))
        return text.left(n);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    qsizetype position = 0;
    while (taken < n) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        position = next;
        ++taken;
    }
    return taken < n ? text : text.left(position);
}

}  // namespace Characters
