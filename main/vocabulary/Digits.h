#pragma once

#include <QString>

// Numbers inside Arabic text are written in Arabic-Indic digits, while
// technical tokens keep their Latin digits: the value after a tool switch
// ("--ar 16:9"), hashtags, web addresses, anything with Latin letters, and a
// number right after a Latin word ("Claude 3.5").

// Latin digits to Arabic-Indic digits ("%" to "٪") token by token under the
// keep rules above. A text without Latin digits comes back as is, without a copy.
QString arabicDigits(const QString& text);

// Arabic-Indic digits (U+0660..U+0669) to Latin digits; nothing else changes.
QString latinDigits(const QString& text);

// arabicDigits when the text holds a character of the Arabic block
// (U+0600..U+06FF), else the text unchanged.
QString arabicDigitsIfArabic(const QString& text);
