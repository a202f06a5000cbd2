#pragma once

#include <QString>

#include <array>
#include <optional>

// How a prompt is laid out for a tool. The composer decides what each looks like.
enum class Layout {
    sections,     // labelled sections: role, task, details, what to include, format
    tags,         // the same parts wrapped in named tags
    imageLine,    // one dense image description line
    shotList,     // a video shot: camera, action, length, look
    song,         // a style line and lyrics marked by song parts
    voiceScript,  // the exact script with delivery directions
};

inline constexpr std::array<Layout, 6> allLayouts{Layout::sections, Layout::tags, Layout::imageLine,
                                                  Layout::shotList, Layout::song, Layout::voiceScript};

// The case name, as stored in documents.
inline QString rawValue(Layout layout) {
    switch (layout) {
        case Layout::sections:
            return QStringLiteral("sections");
        case Layout::tags:
            return QStringLiteral("tags");
        case Layout::imageLine:
            return QStringLiteral("imageLine");
        case Layout::shotList:
            return QStringLiteral("shotList");
        case Layout::song:
            return QStringLiteral("song");
        case Layout::voiceScript:
            return QStringLiteral("voiceScript");
    }
    return QStringLiteral("sections");
}

// The layout of a raw value; any other string (other letter case included) is nothing.
inline std::optional<Layout> layoutFromRaw(const QString& raw) {
    for (Layout layout : allLayouts)
        if (rawValue(layout) == raw)
            return layout;
    return std::nullopt;
}
