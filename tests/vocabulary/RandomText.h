#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

// Seeded random text for the prompt engine's differential and property
// tests: the same seed gives the same strings on every run.
class RandomText {
public:
    explicit RandomText(uint32_t seed) : engine_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // `pieces` pieces drawn from `alphabet`, joined without separators.
    QString from(const QStringList& alphabet, int pieces) {
        QString text;
        for (int i = 0; i < pieces; ++i)
            text += alphabet[below(alphabet.size())];
        return text;
    }

    // Up to `most` code units of anything: Latin and Arabic words, digits of
    // both scripts, white space of every kind, quotes and brackets, combining
    // marks, format characters, emoji, and lone or reversed surrogates.
    QString hostile(int most) {
        static const QStringList pieces{
            "a",      "Z",       "the ",      "for my parents",
            "write",  "logo",    "video",     "10 seconds",
            "16:9",   "etc",     "and stuff", "kind of",
            "hi, ",   "please ", "قصة",       "شعار",
            "أحمد",   "ـ",       "ة",         "ى",
            "١٦:٩",   "٣",       "\u0301",    "\u200d",
            "\u200e", "\u00ad",  "😀",         "👩‍💻",
            "🇦🇪",     " ",       "  ",        "\t",
            "\n",     "\r\n",    "\u00a0",    "\u2028",
            "\"",     "“",       "”",         "«",
            "»",      "[",       "]",         "[your city]",
            ",",      ".",       "?",         "؟",
            "…",      "--ar ",   "ſ",         "K",
            "ß",      "İ",       "Σ",         "e\u0301",
            "ß",      "0",       "9",         "123456",
            "- ",     "'",       "(",         ")",
            "*",      "\\",      "$",         "^",
        };
        QString text;
        const int length = below(most + 1);
        while (text.size() < length) {
            switch (below(4)) {
                case 0:
                    text += QChar(char16_t(below(0x10000)));  // any code unit, surrogates included
                    break;
                case 1:
                    text += QChar(char16_t(0xD800 + below(0x800)));  // a lone or misplaced surrogate
                    break;
                default:
                    text += pieces[below(pieces.size())];
            }
        }
        return text;
    }

private:
    std::mt19937 engine_;
};
