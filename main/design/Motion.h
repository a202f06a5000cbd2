#pragma once

#include "design/ZV.h"

#include <QColor>

#include <optional>

class QWidget;

// The glass views' thin layer over ZVMotion: background fades, border
// flashes, a breathing shadow, a short working sweep, an entrance, and the
// hover life of ordinary round-rect push buttons (ButtonLife). Everything
// honours the reduce-motion setting; main thread only.
namespace Motion {

bool isStill();
void scale(QWidget* view, qreal factor);
// Animates the layer's background colour to `color` (none: no background),
// starting from the colour on screen. Key "motion.fade".
void fade(QWidget* view, std::optional<QColor> color, double duration = 0.18);
// Stops a breathing shadow, then ZVMotion::glow.
void glow(QWidget* view, const ZVColor& color = ZV::accent(), float opacity = 0, qreal radius = 0);
// A slow shadow-opacity pulse, for a layer that casts a shadow. Key "motion.breathe".
void breathe(QWidget* view, float from, float to);
// One working sweep round the widget, cleared after 1.5 s.
void sweep(QWidget* view, qreal radius);
// ZVMotion::enter with the usual offset.
void enter(QWidget* view);
// The border jumps to `color` and eases back to its own. Key "motion.flash".
void flash(QWidget* view, const QColor& color);
// Gives hover life to the round-rect buttons (ButtonLife::isRoundRect) of a widget tree.
void enlivenButtons(QWidget* view);
// From now on, enlivens the buttons of every window that becomes active.
void watchWindows();

}  // namespace Motion
