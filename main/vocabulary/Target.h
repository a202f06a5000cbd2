#pragma once

#include "vocabulary/Layout.h"
#include "vocabulary/ToolKind.h"
#include "vocabulary/Words.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Kind;

// The AI tools the program writes prompts for and recognises, in their fixed
// order: lists, menus and the name guess all walk them in this order.
enum class Target {
    any,
    chatGPT,
    claude,
    gemini,
    copilot,
    perplexity,
    grok,
    deepseek,
    metaAI,
    leChat,
    midjourney,
    ideogram,
    leonardo,
    flux,
    higgsfield,
    runway,
    kling,
    luma,
    pika,
    veo,
    suno,
    udio,
    elevenlabs,
};

// The case name ("chatGPT"), as stored in documents.
QString rawValue(Target target);

// The tool of a raw value; raw values are case-sensitive, so "chatgpt" is nothing.
std::optional<Target> targetFromRaw(const QString& raw);

// What the program knows about each tool. Pure data; safe on any thread.
namespace Targets {

// Every tool, in declaration order.
const std::array<Target, 23>& all();

// The display name, the same in both languages ("ChatGPT", "Meta AI").
QString name(Target target);

ToolKind kind(Target target);

// The host of the tool's own web page, used to fetch its icon; nothing for `any`.
std::optional<QString> site(Target target);

// Lower-case words that reveal the tool in an application or window name;
// empty for `any`.
QStringList titleWords(Target target);

// The one-line prompting tip shown beside the tool.
const Words& tip(Target target);

bool isImageTool(Target target);
bool isVideoTool(Target target);

// The layout of a prompt for this tool and prompt kind (only the kind's id is read).
Layout layout(Target target, const Kind& kind);

// The tool an application or window name points to: the first tool, in
// declaration order, one of whose title words occurs in the lower-cased name
// at the start of a word ("Studio" is not Udio). Never `any`.
std::optional<Target> guess(const std::optional<QString>& appName);

}  // namespace Targets
