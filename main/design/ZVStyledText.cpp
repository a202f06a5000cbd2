#include "design/ZVStyledText.h"

QFont ZVStyledText::spacedFont() const {
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    return spaced;
}
