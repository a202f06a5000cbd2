#pragma once

#include "design/ZV.h"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The front door to the brand face.
namespace Brand {

// ZVType::registerFonts(); called once at start-up.
void registerFonts();
// True when the text has a decimal digit, or a letter at U+0590 or above:
// the brand face has neither.
bool needsSystemFont(const QString& text);
QFont display(const QString& text, qreal size);
// A one-line label in the display face and the colour.
QLabel* displayLabel(const QString& text, qreal size, const ZVColor& color = ZV::text(),
                     QWidget* parent = nullptr);
QFont numberFont(qreal size, QFont::Weight weight = QFont::DemiBold);

}  // namespace Brand
