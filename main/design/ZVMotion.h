#pragma once

#include "design/ZV.h"
#include "design/ZVAnimation.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class ZVLayer;

// Every animation of the design layer. Each one works on the widget's
// ZVLayer (design/ZVLayer.h: how widgets get a layer, keyed animations and
// springs), adds its animations under fixed keys ("zv.scale", "zv.popIn" ...)
// so that a new call replaces the running animation of its kind, and reads
// the desktop's reduce-motion setting when it starts (`isStill`): then the
// widget takes its end state at once, or nothing moves.
//
// Directions: widgets are drawn top-down, so "up" is negative y. Where an
// argument carries a direction (`enter`'s dy) it keeps the layer's original
// meaning, stated at the function.
namespace ZVMotion {

// Durations, seconds.
inline constexpr double fast = 0.12;
inline constexpr double base = 0.2;
inline constexpr double slow = 0.32;
inline constexpr double quick = 0.18;
inline constexpr double glowTime = 0.22;
inline constexpr double fadeOut = 0.28;
inline constexpr double step = 0.035;

// True when the desktop asks for no animation (Appearance::reducesMotion).
bool isStill();

enum class Edge { left, right, top, bottom };

// Springs the widget's scale, about its centre, from what is on screen to
// `factor` (1 sets the identity exactly). Key "zv.scale".
void scale(QWidget* view, qreal factor);
// Scales to 0.97 and, 0.12 s later, back to 1.
void press(QWidget* view);
// Raises the widget (1.03 and 2 points up) or lets it back. Key "zv.lift".
void lift(QWidget* view, bool up);
// Turns any glow off (the arguments are kept for callers; they change nothing).
void glow(QWidget* view, const ZVColor& color = ZV::accent(), float opacity = 0, qreal radius = 0);
// A drop shadow of one of two elevations (`float` of the layer; a C++ keyword).
void floating(QWidget* view, int level = 2);
// Fades in while growing from 94 % about the anchor (unit point). Keys "zv.popIn", "zv.popInFade".
void popIn(QWidget* view, QPointF anchor = {0.5, 0.5}, double delay = 0);
// Slides in from an edge (default distance: the widget's size). Key "zv.slideIn".
void slideIn(QWidget* view, Edge edge, std::optional<qreal> distance = std::nullopt, double delay = 0);
// Slides out to an edge and stays there; `done` after. Key "zv.slideOut".
void slideOut(QWidget* view, Edge edge, std::function<void()> done = {});
// Fades in while settling from 98 % and an offset: `dx` to the right, `dy`
// upwards (the default −8 starts it 8 points lower). Keys "zv.enter", "zv.enterFade".
void enter(QWidget* view, qreal dx = 0, qreal dy = -8);
// Each widget fades in while rising `rise` points into place, 0.035 s after
// the one before. Keys "zv.stagger", "zv.staggerFade".
void stagger(const QList<QWidget*>& views, qreal rise = 8, double delay = 0);
// Animates a widget's alpha (its layer's opacity), or a window's opacity;
// `done` runs afterwards, also when the duration is 0.
void fade(QWidget* target, qreal alpha, double duration = quick, std::function<void()> done = {});
// A slow opacity breathing of a layer, on or off. Key "zv.pulse".
void pulse(ZVLayer* layer, bool on);
// A ring that traces the widget's outline `times` times (two sublayers named
// "zv.working"; an earlier ring fades out).
void working(QWidget* view, double times = ZVAnimation::endless, std::optional<qreal> radius = std::nullopt);
// Fades out and removes the rings of `working`.
void stopWorking(QWidget* view);
// A bright band sweeping over a text widget's text. Key "zv.shimmerText".
void shimmerText(QWidget* field, bool on);
// A soft band sweeping over the widget (a sublayer named "zv.shimmer").
void shimmer(QWidget* view, bool on);
// A check mark in a circle over the widget's centre, removed after 1.5 s.
void success(QWidget* view, qreal size = 56);
// Counts the number shown in a widget with a "text" property (QLabel,
// QLineEdit) to `target`, writing each step through `format`.
void countUp(QWidget* field, double target, std::function<QString(double)> format, double duration = 0.7);
// A snapshot of the widget flies into `target` (in the window's coordinates).
void fly(QWidget* view, const QRectF& target, QWidget* window);
// Shakes the widget sideways once. Key "zv.shake".
void shake(QWidget* view);

// The transform that scales by `factor` about `point`.
QTransform scaleAbout(QPointF point, qreal factor);

}  // namespace ZVMotion
