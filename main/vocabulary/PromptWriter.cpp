#include "vocabulary/PromptWriter.h"


namespace PromptWriter {

Lang language(const QString& text) {
    qsizetype letters = 0;
    qsizetype arabic = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
        {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        const bool isLetterOrMark =
            (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing) ||
            (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
        if (!isLetterOrMark)
            continue;
        ++letters;
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF))
            ++arabic;
    }
    if (letters == 0)
        return Lang::en;
    return double(arabic) / double(letters) > 0.3 ? Lang::ar : Lang::en;
}

}  // namespace PromptWriter
