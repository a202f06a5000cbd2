#include "services/Blanks.h"

namespace {

template <typename Test>
QString trimmed(const QString& text, Test test) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && test(text.at(start)))
        ++start;
    while (end > start && test(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

}  // namespace

namespace Blanks {

bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

bool isWhite(QChar c) {
    return isLineBreak(c) || isBlank(c);
}

QString trimBlanks(const QString& text) {
    return trimmed(text, isBlank);
}
QString trimWhite(const QString& text) {
    return trimmed(text, isWhite);
}

}  // namespace Blanks
