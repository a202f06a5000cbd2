#pragma once

#include "design/ZVColor.h"

#include <QFont>
#include <QString>

// A run of text with its font, colour and letter spacing (points), the
// counterpart of a one-attribute-run attributed string. `apply` puts it on a
// label-like widget.
struct ZVStyledText {
    QString text;
    QFont font;
    ZVColor color;  // resolves where it is drawn
    qreal kerning = 0;

    // The font with the letter spacing applied.
    QFont spacedFont() const;

    friend bool operator==(const ZVStyledText&, const ZVStyledText&) = default;
};
