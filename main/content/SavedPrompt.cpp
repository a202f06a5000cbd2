#include "content/SavedPrompt.h"

#include "content/JsonReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// An internet date-time ("2026-03-01T09:15:00Z", an offset instead of Z, or
// with a fraction of a second); a date without its zone is not one.
std::optional<QDateTime> dateFrom(const QString& text) {
    if (text.size() < 20 || text.at(10) != u'T')
        return std::nullopt;
    const QChar last = text.back();
    const bool zoned =
        last == u'Z' || last == u'z' ||
        (text.size() >= 25 && (text.at(text.size() - 6) == u'+' || text.at(text.size() - 6) == u'-'));
    if (!zoned)
        return std::nullopt;
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

QString dateText(const QDateTime& date) {
    const QDateTime utc = date.toUTC();
    const QDate day = utc.date();
    const QTime time = utc.time();
    if (day.year() < 0 || day.year() > 9999)
        return utc.toString(Qt::ISODate);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", day.year(), day.month(), day.day(),
                  time.hour(), time.minute(), time.second());
    return QString::fromLatin1(text);
}

// Appends a JSON string: the text in UTF-8 with quotes, backslashes and
// control characters escaped, written straight from UTF-16 (a lone surrogate
// becomes U+FFFD). Saves write megabytes of prompts, so this runs unit by
// unit into room made once.
void appendString(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    const qsizetype room = start + 2 + 6 * text.size();  // the longest form of each unit is \u00XX
    if (out.capacity() < room)
        out.reserve(std::max(room, 2 * out.capacity()));
    out.resize(room);
    char* p = out.data() + start;
    *p++ = '"';
    const char16_t* s = text.utf16();
    const char16_t* end = s + text.size();
    while (s < end) {
        const char16_t u = *s++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                *p++ = char(u);
                continue;
            }
            *p++ = '\\';
            switch (u) {
                case '"':
                    *p++ = '"';
                    break;
                case '\\':
                    *p++ = '\\';
                    break;
                case '\n':
                    *p++ = 'n';
                    break;
                case '\r':
                    *p++ = 'r';
                    break;
                case '\t':
                    *p++ = 't';
                    break;
                case '\b':
                    *p++ = 'b';
                    break;
                case '\f':
                    *p++ = 'f';
                    break;
                default: {
                    static const char hex[] = "0123456789abcdef";
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[u >> 4];
                    *p++ = hex[u & 0xF];
                }
            }
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && s < end && QChar::isLowSurrogate(*s)) {
            const char32_t c = QChar::surrogateToUcs4(u, *s++);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            const char16_t c = QChar::isSurrogate(u) ? char16_t(0xFFFD) : u;
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    *p++ = '"';
    out.truncate(p - out.constData());
}

// With `texts` false, the goal, kind, tool and prompt are checked but not
// converted, and come back empty.
std::optional<SavedPrompt> readEntry(JsonReader& reader, bool texts) {
    std::optional<QString> id, date, goal, kind, target, prompt, lang;
    std::optional<qint64> score, savedMinutes, savedTokens;
    std::optional<bool> starred, sent;

    if (!reader.expect('{'))
        return std::nullopt;
    for (bool first = true; reader.more('}', first); first = false) {
        const std::optional<QByteArrayView> key = reader.key();
        if (!key || !reader.expect(':'))
            return std::nullopt;
        auto text = [&](std::optional<QString>& field) {
            field = reader.string();
            return field.has_value();
        };
        auto bulk = [&](std::optional<QString>& field) {
            if (texts)
                return text(field);
            if (!reader.skipString())
                return false;
            field = QString();
            return true;
        };
        auto whole = [&](std::optional<qint64>& field, bool optional) {
            if (optional && reader.null()) {
                field.reset();
                return true;
            }
            field = reader.integer();
            return field.has_value();
        };
        auto flag = [&](std::optional<bool>& field) {
            field = reader.boolean();
            return field.has_value();
        };
        bool fine = true;
        if (*key == "id")
            fine = text(id);
        else if (*key == "date")
            fine = text(date);
        else if (*key == "goal")
            fine = bulk(goal);
        else if (*key == "kind")
            fine = bulk(kind);
        else if (*key == "target")
            fine = bulk(target);
        else if (*key == "prompt")
            fine = bulk(prompt);
        else if (*key == "score")
            fine = whole(score, false);
        else if (*key == "lang")
            fine = text(lang);
        else if (*key == "starred")
            fine = flag(starred);
        else if (*key == "sent")
            fine = flag(sent);
        else if (*key == "savedMinutes")
            fine = whole(savedMinutes, true);
        else if (*key == "savedTokens")
            fine = whole(savedTokens, true);
        else
            reader.skip();
        if (!fine || !reader.ok())
            return std::nullopt;
    }
    if (!reader.ok() || !id || !date || !goal || !kind || !target || !prompt || !score || !lang || !starred ||
        !sent)
        return std::nullopt;

    const QUuid uuid = QUuid::fromString(*id);
    // QUuid gives the nil UUID for text it can't read; only the nil text itself may give it.
    if (uuid.isNull() && *id != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    const std::optional<QDateTime> when = dateFrom(*date);
    const std::optional<Lang> language = langFromRaw(*lang);
    if (!when || !language)
        return std::nullopt;
    return SavedPrompt{uuid,
                       *when,
                       std::move(*goal),
                       std::move(*kind),
                       std::move(*target),
                       std::move(*prompt),
                       *score,
                       *language,
                       *starred,
                       *sent,
                       savedMinutes,
                       savedTokens};
}

}  // namespace

std::optional<SavedPrompt> SavedPrompt::read(JsonReader& reader) {
    return readEntry(reader, true);
}

bool SavedPrompt::check(JsonReader& reader) {
    return readEntry(reader, false).has_value();
}

void SavedPrompt::write(QByteArray& out, int indent) const {
    const QByteArray pad(indent, ' ');
    auto key = [&](const char* name) {
        out.append(pad);
        out.append('"');
        out.append(name);
        out.append("\": ");
    };
    auto text = [&](const char* name, QStringView value) {
        key(name);
        appendString(out, value);
        out.append(",\n");
    };
    auto number = [&](const char* name, qint64 value) {
        key(name);
        out.append(QByteArray::number(value));
        out.append(",\n");
    };
    auto flag = [&](const char* name, bool value) {
        key(name);
        out.append(value ? "true" : "false");
        out.append(",\n");
    };
    text("id", id.toString(QUuid::WithoutBraces).toUpper());
    text("date", dateText(date));
    text("goal", goal);
    text("kind", kind);
    text("target", target);
    text("prompt", prompt);
    number("score", score);
    text("lang", lang == Lang::ar ? u"ar" : u"en");
    flag("starred", starred);
    flag("sent", sent);
    if (savedMinutes)
        number("savedMinutes", *savedMinutes);
    if (savedTokens)
        number("savedTokens", *savedTokens);
    out.chop(2);  // the last member's comma and line break
    out.append('\n');
}
