#pragma once

#include <QString>

#include <array>
#include <optional>

// The family of an AI tool.
enum class ToolKind { chat, image, video, music, voice };

inline constexpr std::array<ToolKind, 5> allToolKinds{ToolKind::chat, ToolKind::image, ToolKind::video,
                                                      ToolKind::music, ToolKind::voice};

// The case name, as stored in documents.
inline QString rawValue(ToolKind kind) {
    switch (kind) {
        case ToolKind::chat:
            return QStringLiteral("chat");
        case ToolKind::image:
            return QStringLiteral("image");
        case ToolKind::video:
            return QStringLiteral("video");
        case ToolKind::music:
            return QStringLiteral("music");
        case ToolKind::voice:
            return QStringLiteral("voice");
    }
    return QStringLiteral("chat");
}

// The family of a raw value; any other string (other letter case included) is nothing.
inline std::optional<ToolKind> toolKindFromRaw(const QString& raw) {
    for (ToolKind kind : allToolKinds)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}
