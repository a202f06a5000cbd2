#pragma once

#include "vocabulary/Lang.h"

#include <QString>

// The local prompt engine: pure functions over values, safe on any thread.
namespace PromptWriter {

// The language a text is written in: Arabic when more than three in ten of
// its letters (and marks) are Arabic, else English (also for a text without letters).
Lang language(const QString& text);

}  // namespace PromptWriter
