#include "design/Motion.h"

#include "design/ButtonLife.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace Motion {

bool isStill() {
    return ZVMotion::isStill();
}

void scale(QWidget* view, qreal factor) {
    ZVMotion::scale(view, factor);
}

void fade(QWidget* view, std::optional<QColor> color, double duration) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    const QVariant start = layer->presentation(QStringLiteral("backgroundColor"));
    const QColor end = color.value_or(QColor());
    layer->setBackgroundColor(end);
    layer->add(QStringLiteral("motion.fade"),
               ZVAnimation::basic(QStringLiteral("backgroundColor"), start, QVariant::fromValue(end),
                                  isStill() ? 0.0 : duration));
}

void glow(QWidget* view, const ZVColor& color, float opacity, qreal radius) {
    if (ZVLayer* layer = ZVLayer::existing(view))
        layer->remove(QStringLiteral("motion.breathe"));
    ZVMotion::glow(view, color, opacity, radius);
}

void breathe(QWidget* view, float from, float to) {
    ZVLayer* layer = ZVLayer::existing(view);
    if (isStill() || !layer || layer->shadowOpacity() <= 0)
        return;
    ZVAnimation pulse = ZVAnimation::basic(QStringLiteral("shadowOpacity"), double(from), double(to), 1.8);
    pulse.autoreverses = true;
    pulse.repeatCount = ZVAnimation::endless;
    pulse.timing = ZVAnimation::Timing::easeInOut;
    layer->add(QStringLiteral("motion.breathe"), pulse);
}

void sweep(QWidget* view, qreal) {
    if (!view || isStill() || view->width() <= 0)
        return;
    ZVMotion::working(view, 1);
    QPointer<QWidget> weak(view);
    QTimer::singleShot(1500, view, [weak] {
        if (weak)
            ZVMotion::stopWorking(weak);
    });
}

void enter(QWidget* view) {
    ZVMotion::enter(view, 0, -8);
}

void flash(QWidget* view, const QColor& color) {
    ZVLayer* layer = ZVLayer::existing(view);
    if (isStill() || !layer)
        return;
    layer->add(QStringLiteral("motion.flash"),
               ZVAnimation::basic(QStringLiteral("borderColor"), QVariant::fromValue(color),
                                  QVariant::fromValue(layer->borderColor()), 1.1));
}

void enlivenButtons(QWidget* view) {
    if (!view)
        return;
    if (ButtonLife::isRoundRect(view))
        ButtonLife::attach(static_cast<QAbstractButton*>(view));
    for (QObject* child : view->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            enlivenButtons(widget);
    }
}

void watchWindows() {
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (!window)
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                enlivenButtons(top);
        }
    });
}

}  // namespace Motion
