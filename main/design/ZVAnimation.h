#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <limits>
#include <optional>

// One animation of a ZVLayer property, the counterpart of a Core Animation
// animation: it runs from `from` (or the value on screen when it starts) to
// `to` (or the property's own value), optionally through evenly spaced
// `keyframes`, with a timing curve or a damped spring. Plain data: ZVLayer
// runs it.
//
// Key paths and their value types:
//   "transform" QTransform; "transform.scale", "transform.translation.x",
//   "opacity", "shadowOpacity", "strokeStart", "strokeEnd", "position.x"
//   double; "position" QPointF (a sublayer's centre); "backgroundColor",
//   "borderColor" QColor (an invalid colour is none).
struct ZVAnimation {
    enum class Timing { linear, easeIn, easeOut, easeInOut, bezier, spring };

    QString keyPath;
    QVariant from;           // invalid: the value on screen when it is added
    QVariant to;             // invalid: the property's own value
    QVariantList keyframes;  // when not empty, replaces from and to
    double duration = 0.25;  // seconds, one way
    double beginDelay = 0;   // seconds after it is added
    Timing timing = Timing::linear;
    QPointF control1, control2;                      // of the bezier curve
    double mass = 1, stiffness = 100, damping = 10;  // of the spring
    double repeatCount = 1;                          // `endless` repeats without end
    bool autoreverses = false;
    bool fillsBackwards = false;  // shows the start value while it waits
    bool holdsAtEnd = false;      // stays, showing its end value, until removed
    // Called once when it ends: finished true when it ran to its end, false
    // when it was replaced or removed first.
    std::function<void(bool finished)> done;

    static constexpr double endless = std::numeric_limits<double>::infinity();

    // A basic animation.
    static ZVAnimation basic(const QString& keyPath, QVariant from, QVariant to, double duration);
    // A spring of mass 1 whose duration is its own settling time.
    static ZVAnimation spring(const QString& keyPath, QVariant from, QVariant to, double damping,
                              double stiffness, double mass = 1);
    ZVAnimation& curve(double x1, double y1, double x2, double y2);

    // The time a spring needs to come to rest (within 0.1 % of its travel).
    static double settlingDuration(double mass, double stiffness, double damping);
    // The spring's travel (0 → 1, with overshoot) after `seconds`.
    static double springTravel(double mass, double stiffness, double damping, double seconds);

    // Seconds from the begin time to the end, without the delay; infinite for endless ones.
    double activeDuration() const;
    // The eased progress (0 at the start, 1 at the end of one pass) `seconds` after the begin time.
    double progressAt(double seconds) const;
    // The value `seconds` after the begin time, given the resolved ends.
    QVariant valueAt(double seconds, const QVariant& start, const QVariant& end) const;

    // Linear mixing of two values of the same key path (t may overshoot).
    static QVariant mix(const QVariant& a, const QVariant& b, double t);
};
