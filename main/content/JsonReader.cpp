#include "content/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Deeper nesting than this is refused rather than risking the stack.
constexpr int maxDepth = 512;

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether eight bytes are all plain ASCII inside a string: no quote, no
// backslash, no control character and nothing of 0x80 or more. Tested a word
// at a time, since stored prompts are long.
bool plainEight(const char* at) {
    std::uint64_t x;
    std::memcpy(&x, at, 8);
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t below32 = (x - ones * 0x20) & ~x & highs;
    return ((x & highs) | below32 | hasZero(x ^ (ones * '"')) | hasZero(x ^ (ones * '\\'))) == 0;
}

// The length of the well-formed UTF-8 sequence that starts with a byte of
// 0x80 or more, or 0 when it is not one (overlong forms, surrogates and
// values past U+10FFFF included).
int sequenceLength(const char* at, const char* end) {
    const auto b = [at](int i) { return static_cast<unsigned char>(at[i]); };
    const auto follows = [&](int i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return at + i < end && b(i) >= low && b(i) <= high;
    };
    const unsigned char lead = b(0);
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead == 0xE0)
        return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xED)
        return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead == 0xF0)
        return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3)
        return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4)
        return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace

JsonReader::JsonReader(QByteArrayView text)
    : begin(text.data()), at(text.data()), end(text.data() + text.size()) {}

void JsonReader::space() {
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
        ++at;
}

char JsonReader::peek() {
    space();
    return good && at < end ? *at : '\0';
}

bool JsonReader::atEnd() {
    space();
    return at == end;
}

bool JsonReader::take(char c) {
    if (peek() != c || !good)
        return false;
    ++at;
    return true;
}

bool JsonReader::expect(char c) {
    if (!take(c))
        good = false;
    return good;
}

bool JsonReader::more(char close, bool first) {
    if (!good)
        return false;
    if (take(close))
        return false;
    if (!first && !expect(','))
        return false;
    return good;
}

bool JsonReader::text(QByteArray& scratch, QByteArrayView& result) {
    if (!expect('"'))
        return false;
    const char* start = at;
    bool escaped = false;
    while (good) {
        // A run of plain characters, checked to be well-formed UTF-8.
        const char* run = at;
        while (at < end) {
            if (end - at >= 8 && plainEight(at)) {
                at += 8;
                continue;
            }
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"' || c == '\\' || c < 0x20)
                break;
            if (c < 0x80) {
                ++at;
                continue;
            }
            const int length = sequenceLength(at, end);
            if (length == 0) {
                good = false;
                return false;
            }
            at += length;
        }
        if (at == end || static_cast<unsigned char>(*at) < 0x20)
            break;
        if (escaped)
            scratch.append(run, at - run);
        if (*at == '"') {
            ++at;
            result = escaped ? QByteArrayView(scratch) : QByteArrayView(start, at - 1 - start);
            return true;
        }
        if (!escaped) {
            scratch.clear();
            scratch.append(start, at - start);
            escaped = true;
        }
        ++at;  // the backslash
        if (at == end || !escape(scratch))
            break;
    }
    good = false;
    return false;
}

bool JsonReader::escape(QByteArray& out) {
    const char e = *at++;
    switch (e) {
        case '"':
            out.append('"');
            return true;
        case '\\':
            out.append('\\');
            return true;
        case '/':
            out.append('/');
            return true;
        case 'b':
            out.append('\b');
            return true;
        case 'f':
            out.append('\f');
            return true;
        case 'n':
            out.append('\n');
            return true;
        case 'r':
            out.append('\r');
            return true;
        case 't':
            out.append('\t');
            return true;
        case 'u':
            break;
        default:
            return false;
    }
    auto hex4 = [this]() -> int {
        if (end - at < 4)
            return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(at[i]);
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        at += 4;
        return value;
    };
    const int unit = hex4();
    if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
        return false;
    char32_t scalar = char32_t(unit);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // A high surrogate must be followed by its low half.
        if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
            return false;
        at += 2;
        const int low = hex4();
        if (low < 0xDC00 || low > 0xDFFF)
            return false;
        scalar = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    }
    appendUtf8(out, scalar);
    return true;
}

std::optional<QByteArray> JsonReader::utf8() {
    QByteArrayView view;
    if (!text(scratch, view))
        return std::nullopt;
    return view.toByteArray();
}

std::optional<QString> JsonReader::string() {
    QByteArrayView view;
    if (!text(scratch, view))
        return std::nullopt;
    return QString::fromUtf8(view);
}

bool JsonReader::skipString() {
    QByteArrayView view;
    return text(scratch, view);
}

std::optional<QByteArrayView> JsonReader::key() {
    QByteArrayView view;
    if (!text(keyScratch, view))
        return std::nullopt;
    return view;
}

std::optional<QByteArrayView> JsonReader::numberText() {
    space();
    const char* start = at;
    const char* p = at;
    if (p < end && *p == '-')
        ++p;
    if (p == end || !(*p >= '0' && *p <= '9'))
        return std::nullopt;
    if (*p == '0')
        ++p;
    else
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
    if (p < end && *p == '.') {
        ++p;
        if (p == end || !(*p >= '0' && *p <= '9'))
            return std::nullopt;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !(*p >= '0' && *p <= '9'))
            return std::nullopt;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
    }
    at = p;
    return QByteArrayView(start, p - start);
}

std::optional<double> JsonReader::number() {
    const std::optional<QByteArrayView> text = good ? numberText() : std::nullopt;
    double value = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc()) {
        good = false;
        return std::nullopt;
    }
    return value;
}

std::optional<qint64> JsonReader::integer() {
    const std::optional<QByteArrayView> text = good ? numberText() : std::nullopt;
    if (!text) {
        good = false;
        return std::nullopt;
    }
    long long whole = 0;
    const auto [rest, ec] = std::from_chars(text->data(), text->data() + text->size(), whole);
    if (ec == std::errc() && rest == text->data() + text->size())
        return qint64(whole);
    // 3.0 and 3e2 are whole numbers too; 3.5 is not.
    double value = 0;
    if (std::from_chars(text->data(), text->data() + text->size(), value).ec == std::errc() &&
        std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= 9.2e18)
        return qint64(value);
    return std::nullopt;
}

bool JsonReader::literal(const char* word) {
    const std::size_t length = std::strlen(word);
    if (peek() != word[0] || std::size_t(end - at) < length || std::memcmp(at, word, length) != 0)
        return false;
    at += length;
    return true;
}

std::optional<bool> JsonReader::boolean() {
    if (literal("true"))
        return true;
    if (literal("false"))
        return false;
    return std::nullopt;
}

bool JsonReader::null() {
    return literal("null");
}

void JsonReader::skip() {
    skip(0);
}

void JsonReader::skip(int depth) {
    if (depth > maxDepth) {
        good = false;
        return;
    }
    switch (peek()) {
        case '{':
            ++at;
            for (bool first = true; more('}', first); first = false) {
                key();
                expect(':');
                skip(depth + 1);
            }
            return;
        case '[':
            ++at;
            for (bool first = true; more(']', first); first = false)
                skip(depth + 1);
            return;
        case '"':
            key();
            return;
        case 't':
        case 'f':
            if (!boolean())
                good = false;
            return;
        case 'n':
            if (!null())
                good = false;
            return;
        default:
            if (!numberText())
                good = false;
            return;
    }
}
