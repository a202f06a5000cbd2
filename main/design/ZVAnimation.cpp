#include "design/ZVAnimation.h"

#include <QColor>
#include <QEasingCurve>
#include <QHash>
#include <QTransform>

#include <cmath>
#include <mutex>

ZVAnimation ZVAnimation::basic(const QString& keyPath, QVariant from, QVariant to, double duration) {
    ZVAnimation a;
    a.keyPath = keyPath;
    a.from = std::move(from);
    a.to = std::move(to);
    a.duration = duration;
    return a;
}

ZVAnimation ZVAnimation::spring(const QString& keyPath, QVariant from, QVariant to, double damping,
                                double stiffness, double mass) {
    ZVAnimation a =
        basic(keyPath, std::move(from), std::move(to), settlingDuration(mass, stiffness, damping));
    a.timing = Timing::spring;
    a.damping = damping;
    a.stiffness = stiffness;
    a.mass = mass;
    return a;
}

ZVAnimation& ZVAnimation::curve(double x1, double y1, double x2, double y2) {
    timing = Timing::bezier;
    control1 = QPointF(x1, y1);
    control2 = QPointF(x2, y2);
    return *this;
}

double ZVAnimation::springTravel(double mass, double stiffness, double damping, double t) {
    const double w0 = std::sqrt(stiffness / mass);
    const double zeta = damping / (2.0 * std::sqrt(stiffness * mass));
    if (zeta < 1.0 - 1e-9) {
        const double wd = w0 * std::sqrt(1.0 - zeta * zeta);
        return 1.0 - std::exp(-zeta * w0 * t) * (std::cos(wd * t) + (zeta * w0 / wd) * std::sin(wd * t));
    }
    if (zeta <= 1.0 + 1e-9)
        return 1.0 - std::exp(-w0 * t) * (1.0 + w0 * t);
    const double root = std::sqrt(zeta * zeta - 1.0);
    const double r1 = -w0 * (zeta - root);
    const double r2 = -w0 * (zeta + root);
    return 1.0 - (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
}

double ZVAnimation::settlingDuration(double mass, double stiffness, double damping) {
    static std::mutex mutex;
    static QHash<QString, double> known;
    const QString key = QStringLiteral("%1/%2/%3").arg(mass).arg(stiffness).arg(damping);
    std::lock_guard lock(mutex);
    if (auto it = known.constFind(key); it != known.cend())
        return *it;
    // The last moment the spring is still farther than 0.1 % from rest,
    // sampled every millisecond over ten seconds.
    constexpr double limit = 10.0;
    constexpr double step = 0.001;
    double settled = 0;
    for (double t = 0; t <= limit; t += step) {
        if (std::fabs(1.0 - springTravel(mass, stiffness, damping, t)) >= 0.001)
            settled = t + step;
    }
    known.insert(key, settled);
    return settled;
}

double ZVAnimation::activeDuration() const {
    if (std::isinf(repeatCount))
        return std::numeric_limits<double>::infinity();
    return duration * (autoreverses ? 2.0 : 1.0) * std::max(repeatCount, 0.0);
}

namespace {

double eased(const ZVAnimation& a, double f) {
    switch (a.timing) {
        case ZVAnimation::Timing::linear:
            return f;
        case ZVAnimation::Timing::spring:
            return ZVAnimation::springTravel(a.mass, a.stiffness, a.damping, f * a.duration);
        default:
            break;
    }
    QPointF c1 = a.control1, c2 = a.control2;
    if (a.timing == ZVAnimation::Timing::easeIn) {
        c1 = {0.42, 0};
        c2 = {1, 1};
    } else if (a.timing == ZVAnimation::Timing::easeOut) {
        c1 = {0, 0};
        c2 = {0.58, 1};
    } else if (a.timing == ZVAnimation::Timing::easeInOut) {
        c1 = {0.42, 0};
        c2 = {0.58, 1};
    }
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve.valueForProgress(f);
}

}  // namespace

double ZVAnimation::progressAt(double seconds) const {
    if (duration <= 0)
        return 1.0;
    const double cycle = duration * (autoreverses ? 2.0 : 1.0);
    const double total = activeDuration();
    double local = std::clamp(seconds, 0.0, total);
    double within;
    if (local >= total && !std::isinf(total)) {
        // At the very end: where the last (possibly partial) pass stopped.
        const double passes = std::max(repeatCount, 0.0);
        const double whole = std::floor(passes);
        within = (passes - whole > 1e-9) ? (passes - whole) * cycle : cycle;
    } else {
        within = std::fmod(local, cycle);
    }
    double f = within / duration;
    if (autoreverses && f > 1.0)
        f = 2.0 - f;
    return eased(*this, std::clamp(f, 0.0, 1.0));
}

QVariant ZVAnimation::valueAt(double seconds, const QVariant& start, const QVariant& end) const {
    const double p = progressAt(seconds);
    if (keyframes.size() >= 2) {
        const double position = std::clamp(p, 0.0, 1.0) * double(keyframes.size() - 1);
        const int index = std::min(int(position), int(keyframes.size()) - 2);
        return mix(keyframes.at(index), keyframes.at(index + 1), position - index);
    }
    return mix(start, end, p);
}

QVariant ZVAnimation::mix(const QVariant& a, const QVariant& b, double t) {
    const int type = a.isValid() ? a.userType() : b.userType();
    if (type == QMetaType::QTransform) {
        const QTransform x = a.isValid() ? a.value<QTransform>() : QTransform();
        const QTransform y = b.isValid() ? b.value<QTransform>() : QTransform();
        auto lerp = [t](qreal p, qreal q) { return p + (q - p) * t; };
        return QVariant::fromValue(
            QTransform(lerp(x.m11(), y.m11()), lerp(x.m12(), y.m12()), lerp(x.m13(), y.m13()),
                       lerp(x.m21(), y.m21()), lerp(x.m22(), y.m22()), lerp(x.m23(), y.m23()),
                       lerp(x.m31(), y.m31()), lerp(x.m32(), y.m32()), lerp(x.m33(), y.m33())));
    }
    if (type == QMetaType::QColor) {
        QColor x = a.value<QColor>();
        QColor y = b.value<QColor>();
        // "No colour" fades as the other colour at alpha 0.
        if (!x.isValid() && !y.isValid())
            return QVariant::fromValue(QColor());
        if (!x.isValid()) {
            x = y;
            x.setAlphaF(0);
        }
        if (!y.isValid()) {
            if (t >= 1.0)
                return QVariant::fromValue(QColor());
            y = x;
            y.setAlphaF(0);
        }
        auto lerp = [t](float p, float q) { return std::clamp(p + (q - p) * float(t), 0.0f, 1.0f); };
        return QVariant::fromValue(QColor::fromRgbF(lerp(x.redF(), y.redF()), lerp(x.greenF(), y.greenF()),
                                                    lerp(x.blueF(), y.blueF()),
                                                    lerp(x.alphaF(), y.alphaF())));
    }
    if (type == QMetaType::QPointF) {
        const QPointF x = a.toPointF();
        const QPointF y = b.toPointF();
        return QVariant::fromValue(x + (y - x) * t);
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x + (y - x) * t;
}
