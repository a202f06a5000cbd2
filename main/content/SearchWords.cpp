#include "content/SearchWords.h"

#include <cstring>

SearchWords::SearchWords(const QString& text) : bytes(text.toUtf8()) {}

bool SearchWords::has(const SearchWords& word) const {
    if (word.bytes.isEmpty())
        return true;
    if (word.bytes.size() > bytes.size())
        return false;
    return ::memmem(bytes.constData(), size_t(bytes.size()), word.bytes.constData(),
                    size_t(word.bytes.size())) != nullptr;
}

bool SearchWords::has(const QList<SearchWords>& all) const {
    for (const SearchWords& word : all)
        if (!has(word))
            return false;
    return true;
}
