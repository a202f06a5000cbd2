#pragma once

#include "vocabulary/Kind.h"

// The prompt kind a goal most likely asks for, and how sure the guess is.
struct KindGuess {
    Kind kind;
    double confidence = 0;  // 0 (no keyword found) to 1

    friend bool operator==(const KindGuess&, const KindGuess&) = default;
};
