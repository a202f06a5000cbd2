#include "content/LibraryBlanks.h"

namespace Library {

QStringList blanks(const QString& text) {
    // What \[[^\]\n]{1,60}\] finds, read in one pass: ICU's counted loop keeps
    // a state for each repetition, which a pasted run of brackets makes costly.
    QStringList found;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] != u'[') {
            ++i;
            continue;
        }
        // The characters after it up to the first "]" or line feed, 60 at most.
        qsizetype end = i + 1;
        int run = 0;
        while (end < n && run < 60 && text[end] != u']' && text[end] != u'\n') {
            const bool pair = text[end].isHighSurrogate() && end + 1 < n && text[end + 1].isLowSurrogate();
            end += pair ? 2 : 1;
            ++run;
        }
        if (run > 0 && end < n && text[end] == u']') {
            found.append(text.mid(i, end + 1 - i));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace Library
