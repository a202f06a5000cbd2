#pragma once

#include "design/ZV.h"
#include "design/ZVStyledText.h"

#include <QFont>
#include <QString>

#include <optional>

// The type scale and the brand face.
//
// Sizes are design points, the unit of every measure of the layer (one point
// is one device-independent pixel at the desktop's standard 96 dpi). A font
// of the scale carries its size as a Qt point size of 0.75 × the design size,
// so text grows with the desktop's font DPI like other programs; `sizeOf`
// reads the design size back.
//
// The "system font" is Noto Sans with Noto Sans Arabic after it (both from
// Debian's fonts-noto-core), so Arabic text always finds its glyphs; the
// desktop's general font stands in when Noto Sans is missing. Weights a face
// lacks fall to the nearest one it has.
namespace ZVType {

const QFont& hero();         // 28 bold
const QFont& page();         // 22 semibold
const QFont& title();        // 17 semibold
const QFont& heading();      // 15 semibold
const QFont& lede();         // 14 regular
const QFont& body();         // 13 regular
const QFont& bodyStrong();   // 13 semibold
const QFont& label();        // 12 medium
const QFont& small();        // 11 regular
const QFont& button();       // 13 semibold
const QFont& buttonLarge();  // 14 semibold
const QFont& overline();     // 11 semibold

// The system face at a design size and weight.
QFont system(qreal size, QFont::Weight weight = QFont::Normal);
// The design size of a font made here.
qreal sizeOf(const QFont& font);

// Monospaced, medium.
QFont mono(qreal size = 12);
// The system face with digits of one width.
QFont number(qreal size, QFont::Weight weight = QFont::DemiBold);
// Semibold at the reduced display size: 44+ → 28, 36+ → 22, 28+ → 20, 22+ → 17, else as asked.
QFont display(const QString& text, qreal size);
qreal displaySize(qreal size);
// The product's name: the brand face for Latin text without digits, else the
// system face at 0.82 × size, medium.
QFont brandName(const QString& text, qreal size = 20);
// A section caption: upper case with 0.9 points of letter spacing, or the
// text unchanged without spacing when it is right-to-left.
ZVStyledText overlineText(const QString& text, const ZVColor& color = ZV::text3());

// Registers the font files (.ttf, .otf, any letter case) of the resources'
// "Fonts" folder for this process, once; a second call does nothing, also
// when the first found no folder.
void registerFonts();
bool fontsRegistered();

// True when any scalar of the text lies in U+0590...U+08FF.
bool isRightToLeft(const QString& text);
// True when the text holds a Unicode decimal digit.
bool hasDigits(const QString& text);

// Display sizes; made from a raw value only for exactly 46, 38, 30 or 24.
enum class Display { hero, page, section, card };
qreal rawValue(Display display);
std::optional<Display> displayFromRaw(qreal raw);

}  // namespace ZVType
