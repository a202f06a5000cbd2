#pragma once

#include "design/ZV.h"

#include <QString>

class QWidget;

// A short confirmation inside a window: a glass card with a symbol and one
// line of text that rises in near the bottom of the window, stays a couple
// of seconds and fades away. A window shows at most one; a new one replaces
// it. The text is announced to assistive technology as given.
namespace ZVToast {

// The object name that marks a toast card among a window's children.
inline const QString cardID = QStringLiteral("zv.toast");

// Shows the card in `window` (nothing without one); `tone` tints the symbol.
void show(const QString& text, const QString& symbol = QStringLiteral("checkmark.circle.fill"),
          const ZVColor& tone = ZV::ok(), QWidget* window = nullptr, double seconds = 2.2);

// How many toast cards the window holds now (0 without a window).
int showing(QWidget* window);

}  // namespace ZVToast
