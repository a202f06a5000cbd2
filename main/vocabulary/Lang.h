#pragma once

#include <QString>

#include <array>
#include <optional>

// The two languages of the program, in this order.
enum class Lang { en, ar };

inline constexpr std::array<Lang, 2> allLangs{Lang::en, Lang::ar};

// "en" or "ar".
inline QString rawValue(Lang lang) {
    return lang == Lang::ar ? QStringLiteral("ar") : QStringLiteral("en");
}

// The language of a raw value; any other string (other case included) is nothing.
inline std::optional<Lang> langFromRaw(const QString& raw) {
    if (raw == u"en")
        return Lang::en;
    if (raw == u"ar")
        return Lang::ar;
    return std::nullopt;
}
