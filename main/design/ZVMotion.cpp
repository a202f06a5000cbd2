#include "design/ZVMotion.h"

#include "design/ZVLayer.h"
#include "platform/appearance/Appearance.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace {

QVariant variant(const QTransform& t) {
    return QVariant::fromValue(t);
}

QPointF centreOf(const QWidget* view) {
    return QRectF(QPointF(0, 0), QSizeF(view->size())).center();
}

// After `seconds` on the main thread, unless `guard` is gone by then.
void later(QObject* guard, double seconds, std::function<void()> step) {
    QTimer::singleShot(int(std::lround(seconds * 1000)), guard, std::move(step));
}

QPointF edgeOffset(ZVMotion::Edge edge, qreal d) {
    switch (edge) {
        case ZVMotion::Edge::left:
            return {-d, 0};
        case ZVMotion::Edge::right:
            return {d, 0};
        case ZVMotion::Edge::top:
            return {0, -d};
        case ZVMotion::Edge::bottom:
            return {0, d};
    }
    return {};
}

qreal edgeDistance(const QWidget* view, ZVMotion::Edge edge) {
    return (edge == ZVMotion::Edge::top || edge == ZVMotion::Edge::bottom) ? view->height() : view->width();
}

void springTransform(QWidget* view, const QTransform& target, const QString& key, double damping,
                     double stiffness) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    const QTransform current = layer->presentationTransform();
    layer->setTransform(target);
    if (!ZVMotion::isStill())
        layer->add(key, ZVAnimation::spring(QStringLiteral("transform"), variant(current), variant(target),
                                            damping, stiffness));
}

QPainterPath roundedOutline(const QRectF& rect, qreal radius) {
    // A radius larger than half a side would not fit: bring it within bounds.
    const qreal r = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

}  // namespace

namespace ZVMotion {

bool isStill() {
    return Appearance::shared().reducesMotion();
}

QTransform scaleAbout(QPointF point, qreal factor) {
    QTransform t;
    t.translate(point.x(), point.y());
    t.scale(factor, factor);
    t.translate(-point.x(), -point.y());
    return t;
}

void scale(QWidget* view, qreal factor) {
    if (!view)
        return;
    const QTransform target = factor == 1.0 ? QTransform() : scaleAbout(centreOf(view), factor);
    springTransform(view, target, QStringLiteral("zv.scale"), 16, 340);
}

void press(QWidget* view) {
    if (!view)
        return;
    scale(view, 0.97);
    QPointer<QWidget> weak(view);
    later(view, fast, [weak] {
        if (weak)
            scale(weak, 1.0);
    });
}

void lift(QWidget* view, bool up) {
    if (!view)
        return;
    const QTransform target =
        up ? scaleAbout(centreOf(view), 1.03) * QTransform::fromTranslate(0, -2) : QTransform();
    springTransform(view, target, QStringLiteral("zv.lift"), 17, 320);
}

void glow(QWidget* view, const ZVColor&, float, qreal) {
    if (ZVLayer* layer = ZVLayer::existing(view))
        layer->setShadowOpacity(0);
}

void floating(QWidget* view, int level) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    layer->setMasksToBounds(false);
    layer->setShadowColor(ZV::shadow().resolve(view));
    layer->setShadowOpacity(1);
    // Screen direction: the shadow falls below the widget.
    if (level < 3) {
        layer->setShadowOffset({0, 6});
        layer->setShadowRadius(14);
    } else {
        layer->setShadowOffset({0, 18});
        layer->setShadowRadius(32);
    }
}

void popIn(QWidget* view, QPointF anchor, double delay) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    if (isStill()) {
        layer->setOpacity(1);
        return;
    }
    const QPointF p(view->width() * anchor.x(), view->height() * anchor.y());
    ZVAnimation grow = ZVAnimation::spring(QStringLiteral("transform"), variant(scaleAbout(p, 0.94)),
                                           variant(QTransform()), 20, 360);
    grow.beginDelay = delay;
    grow.fillsBackwards = true;
    ZVAnimation show = ZVAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, base);
    show.beginDelay = delay;
    show.fillsBackwards = true;
    layer->add(QStringLiteral("zv.popIn"), grow);
    layer->add(QStringLiteral("zv.popInFade"), show);
}

void slideIn(QWidget* view, Edge edge, std::optional<qreal> distance, double delay) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer || isStill())
        return;
    const QPointF offset = edgeOffset(edge, distance.value_or(edgeDistance(view, edge)));
    ZVAnimation slide = ZVAnimation::basic(QStringLiteral("transform"),
                                           variant(QTransform::fromTranslate(offset.x(), offset.y())),
                                           variant(QTransform()), slow);
    slide.curve(0.2, 0.8, 0.2, 1);
    slide.beginDelay = delay;
    slide.fillsBackwards = true;
    layer->add(QStringLiteral("zv.slideIn"), slide);
}

void slideOut(QWidget* view, Edge edge, std::function<void()> done) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer || isStill()) {
        if (done)
            done();
        return;
    }
    const QPointF offset = edgeOffset(edge, edgeDistance(view, edge));
    ZVAnimation slide = ZVAnimation::basic(QStringLiteral("transform"), QVariant(),
                                           variant(QTransform::fromTranslate(offset.x(), offset.y())), 0.256);
    slide.curve(0.4, 0, 1, 1);
    slide.holdsAtEnd = true;
    if (done)
        slide.done = [done = std::move(done)](bool) { done(); };
    layer->add(QStringLiteral("zv.slideOut"), slide);
}

void enter(QWidget* view, qreal dx, qreal dy) {
    if (!view || isStill())
        return;
    ZVLayer* layer = ZVLayer::of(view);
    // dy counts upwards; on screen y grows downwards.
    const QTransform start = scaleAbout(centreOf(view), 0.98) * QTransform::fromTranslate(dx, -dy);
    layer->add(QStringLiteral("zv.enter"), ZVAnimation::spring(QStringLiteral("transform"), variant(start),
                                                               variant(QTransform()), 20, 300));
    layer->add(QStringLiteral("zv.enterFade"), ZVAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, base));
}

void stagger(const QList<QWidget*>& views, qreal rise, double delay) {
    if (isStill() || views.isEmpty())
        return;
    for (int i = 0; i < views.size(); ++i) {
        ZVLayer* layer = ZVLayer::of(views.at(i));
        if (!layer)
            continue;  // still counts for the index of those after it
        const double begin = i * step + delay;
        // Every widget is drawn top-down: it starts `rise` points lower.
        ZVAnimation settle =
            ZVAnimation::spring(QStringLiteral("transform"), variant(QTransform::fromTranslate(0, rise)),
                                variant(QTransform()), 20, 320);
        settle.beginDelay = begin;
        settle.fillsBackwards = true;
        ZVAnimation show = ZVAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, base);
        show.beginDelay = begin;
        show.fillsBackwards = true;
        layer->add(QStringLiteral("zv.stagger"), settle);
        layer->add(QStringLiteral("zv.staggerFade"), show);
    }
}

void fade(QWidget* target, qreal alpha, double duration, std::function<void()> done) {
    if (!target) {
        if (done)
            done();
        return;
    }
    const double seconds = isStill() ? 0.0 : duration;
    if (target->isWindow()) {
        auto* animation = new QVariantAnimation(target);
        animation->setStartValue(target->windowOpacity());
        animation->setEndValue(alpha);
        animation->setDuration(int(std::lround(seconds * 1000)));
        QPointer<QWidget> weak(target);
        QObject::connect(animation, &QVariantAnimation::valueChanged, target, [weak](const QVariant& value) {
            if (weak)
                weak->setWindowOpacity(value.toDouble());
        });
        QObject::connect(animation, &QVariantAnimation::finished, target, [weak, alpha, done] {
            if (weak)
                weak->setWindowOpacity(alpha);
            if (done)
                done();
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    ZVLayer* layer = ZVLayer::of(target);
    const qreal start = layer->presentationOpacity();
    layer->setOpacity(alpha);
    ZVAnimation change = ZVAnimation::basic(QStringLiteral("opacity"), start, alpha, seconds);
    if (done)
        change.done = [done = std::move(done)](bool) { done(); };
    layer->add(QStringLiteral("opacity"), change);
}

void pulse(ZVLayer* layer, bool on) {
    if (!layer)
        return;
    layer->remove(QStringLiteral("zv.pulse"));
    if (!on || isStill())
        return;
    ZVAnimation breathe = ZVAnimation::basic(QStringLiteral("opacity"), 1.0, 0.35, 0.9);
    breathe.autoreverses = true;
    breathe.repeatCount = ZVAnimation::endless;
    breathe.timing = ZVAnimation::Timing::easeInOut;
    layer->add(QStringLiteral("zv.pulse"), breathe);
}

void working(QWidget* view, double times, std::optional<qreal> radius) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    stopWorking(view);
    const QRectF bounds = layer->bounds();
    const qreal r = radius.value_or(std::max<qreal>(14, layer->cornerRadius()));
    const QPainterPath path = roundedOutline(bounds.adjusted(1, 1, -1, -1), r);

    auto* track = new ZVLayer();
    track->setName(QStringLiteral("zv.working"));
    track->setFrame(bounds);
    track->setPath(path);
    track->setLineWidth(1.5);
    track->setStrokeColor(ZV::accentSoft().resolve(view));

    auto* trace = new ZVLayer();
    trace->setName(QStringLiteral("zv.working"));
    trace->setFrame(bounds);
    trace->setPath(path);
    trace->setLineWidth(2);
    trace->setRoundCaps(true);
    trace->setShadowOpacity(0.6);
    trace->setShadowRadius(6);
    trace->setShadowOffset({0, 0});
    trace->setStrokeColor(ZV::accent().resolve(view));
    trace->setShadowColor(ZV::accent().resolve(view));

    layer->addSublayer(track);
    layer->addSublayer(trace);
    if (isStill())
        return;  // the whole outline shows, still

    // A lit fifth of the outline travels once round per sweep.
    ZVAnimation head = ZVAnimation::basic(QStringLiteral("strokeEnd"), 0.2, 1.2, 1.8);
    head.repeatCount = times;
    ZVAnimation tail = ZVAnimation::basic(QStringLiteral("strokeStart"), 0.0, 1.0, 1.8);
    tail.repeatCount = times;
    trace->add(QStringLiteral("trace"), head);
    trace->add(QStringLiteral("traceStart"), tail);

    ZVAnimation breathe = ZVAnimation::basic(QStringLiteral("opacity"), 0.55, 1.0, 0.9);
    breathe.autoreverses = true;
    breathe.repeatCount = ZVAnimation::endless;
    track->add(QStringLiteral("breathe"), breathe);
}

void stopWorking(QWidget* view) {
    ZVLayer* layer = ZVLayer::existing(view);
    if (!layer)
        return;
    const QList<ZVLayer*> rings = layer->sublayers(QStringLiteral("zv.working"));
    for (ZVLayer* ring : rings) {
        ZVAnimation out =
            ZVAnimation::basic(QStringLiteral("opacity"), QVariant(), 0.0, isStill() ? 0.0 : base);
        out.holdsAtEnd = true;
        QPointer<ZVLayer> weak(ring);
        out.done = [weak](bool) {
            if (weak)
                weak->removeFromSuperlayer();
        };
        // Renamed so that a new ring started meanwhile is not taken for this one.
        ring->setName(QStringLiteral("zv.working.out"));
        ring->add(QStringLiteral("out"), out);
    }
}

void shimmerText(QWidget* field, bool on) {
    ZVLayer* layer = ZVLayer::of(field);
    if (!layer)
        return;
    layer->setMask(nullptr);  // its "zv.shimmerText" animation goes with it
    if (!on || isStill())
        return;
    const qreal w = field->width();
    const qreal h = field->height();
    auto* band = new ZVLayer();
    band->setFrame(QRectF(-w, 0, 3 * w, h));
    QColor dim(Qt::white);
    dim.setAlphaF(0.45f);
    band->setGradient({dim, QColor(Qt::white), dim}, {0.4, 0.5, 0.6}, {0, 0.5}, {1, 0.5});
    layer->setMask(band);
    ZVAnimation sweep = ZVAnimation::basic(QStringLiteral("position.x"), -0.5 * w, 1.5 * w, 1.6);
    sweep.repeatCount = ZVAnimation::endless;
    band->add(QStringLiteral("zv.shimmerText"), sweep);
}

void shimmer(QWidget* view, bool on) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    for (ZVLayer* old : layer->sublayers(QStringLiteral("zv.shimmer")))
        old->removeFromSuperlayer();
    if (!on || isStill())
        return;
    const qreal w = view->width();
    const qreal h = view->height();
    auto* band = new ZVLayer();
    band->setName(QStringLiteral("zv.shimmer"));
    band->setFrame(QRectF(-w, 0, w, h));
    band->setGradient({QColor(Qt::transparent), ZV::hover().resolve(view), QColor(Qt::transparent)}, {},
                      {0, 0.5}, {1, 0.5});
    layer->addSublayer(band);
    ZVAnimation sweep = ZVAnimation::basic(QStringLiteral("position.x"), -0.5 * w, 1.5 * w, 1.3);
    sweep.repeatCount = ZVAnimation::endless;
    band->add(QStringLiteral("shimmer"), sweep);
}

void success(QWidget* view, qreal size) {
    ZVLayer* layer = ZVLayer::of(view);
    if (!layer)
        return;
    const qreal s = size;
    auto* disc = new ZVLayer();
    disc->setFrame(QRectF((view->width() - s) / 2, (view->height() - s) / 2, s, s));
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, s, s));
    disc->setPath(circle);
    disc->setFillColor(ZV::ok().withAlpha(0.14).resolve(view));

    auto* tick = new ZVLayer();
    tick->setFrame(QRectF(0, 0, s, s));
    QPainterPath mark;  // drawn top-down: the middle point is the lowest
    mark.moveTo(0.30 * s, 0.48 * s);
    mark.lineTo(0.44 * s, 0.62 * s);
    mark.lineTo(0.72 * s, 0.34 * s);
    tick->setPath(mark);
    tick->setStrokeColor(ZV::ok().resolve(view));
    tick->setLineWidth(0.07 * s);
    tick->setRoundCaps(true);
    disc->addSublayer(tick);
    layer->addSublayer(disc);

    QPointer<ZVLayer> weak(disc);
    auto removeDisc = [weak] {
        if (weak)
            weak->removeFromSuperlayer();
    };
    if (isStill()) {
        later(layer, 1.2, removeDisc);
        return;
    }
    disc->add(QStringLiteral("pop"),
              ZVAnimation::spring(QStringLiteral("transform.scale"), 0.4, 1.0, 12, 300));
    ZVAnimation draw = ZVAnimation::basic(QStringLiteral("strokeEnd"), 0.0, 1.0, slow);
    draw.curve(0.2, 0.8, 0.2, 1);
    draw.beginDelay = fast;
    draw.fillsBackwards = true;
    tick->add(QStringLiteral("draw"), draw);
    ZVAnimation out = ZVAnimation::basic(QStringLiteral("opacity"), 1.0, 0.0, fadeOut);
    out.beginDelay = 1.1;
    out.holdsAtEnd = true;
    disc->add(QStringLiteral("out"), out);
    later(layer, 1.5, removeDisc);
}

void countUp(QWidget* field, double target, std::function<QString(double)> format, double duration) {
    if (!field || !format)
        return;
    if (isStill()) {
        field->setProperty("text", format(target));
        return;
    }
    // The number now shown: its numeric characters and points, in order.
    QString digits;
    for (const QChar c : field->property("text").toString()) {
        if (c.isNumber() || c == QLatin1Char('.'))
            digits.append(c);
    }
    bool ok = false;
    double start = QLocale::c().toDouble(digits, &ok);
    if (!ok)
        start = 0;
    auto* timer = new QTimer(field);
    timer->setInterval(1000 / 60);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, field, [=] {
        const double t = std::min(1.0, double(clock->elapsed()) / 1000.0 / std::max(duration, 1e-6));
        const double eased = 1.0 - std::pow(1.0 - t, 3.0);
        field->setProperty("text", format(start + (target - start) * eased));
        if (t >= 1.0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void fly(QWidget* view, const QRectF& target, QWidget* window) {
    if (!view || !window || isStill())
        return;
    const QPixmap snapshot = view->grab();
    if (snapshot.isNull())
        return;
    // Windows have no layer of their own: the flight crosses a clear overlay.
    auto* overlay = new QWidget(window);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setGeometry(window->rect());
    overlay->show();
    overlay->raise();
    ZVLayer* stage = ZVLayer::of(overlay);

    const QRectF source(QPointF(view->mapTo(window, QPoint(0, 0))), QSizeF(view->size()));
    auto* picture = new ZVLayer();
    picture->setFrame(source);
    picture->setContents(snapshot.toImage());
    picture->setCornerRadius(10);
    picture->setMasksToBounds(true);
    stage->addSublayer(picture);

    const QPointF from = source.center();
    const QPointF to = target.center();
    const QPointF control((from.x() + to.x()) / 2, std::min(source.top(), target.top()) - 60);
    QVariantList points;
    constexpr int samples = 32;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        points << QVariant::fromValue((1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to);
    }
    const double endScale =
        std::max(0.08, source.width() > 1 ? target.width() / source.width() : target.width());
    auto part = [](ZVAnimation a) {
        a.curve(0.5, 0, 0.2, 1);
        a.holdsAtEnd = true;
        return a;
    };
    ZVAnimation path = ZVAnimation::basic(QStringLiteral("position"), QVariant(), QVariant(), 0.55);
    path.keyframes = points;
    picture->add(QStringLiteral("fly"), part(path));
    picture->add(QStringLiteral("fly.scale"),
                 part(ZVAnimation::basic(QStringLiteral("transform.scale"), 1.0, endScale, 0.55)));
    picture->add(QStringLiteral("fly.opacity"),
                 part(ZVAnimation::basic(QStringLiteral("opacity"), 1.0, 0.2, 0.55)));
    later(window, 0.6, [overlay = QPointer<QWidget>(overlay)] {
        if (overlay)
            overlay->deleteLater();
    });
}

void shake(QWidget* view) {
    if (!view || isStill())
        return;
    ZVAnimation shaking =
        ZVAnimation::basic(QStringLiteral("transform.translation.x"), QVariant(), QVariant(), slow);
    shaking.keyframes = {0.0, -7.0, 6.0, -4.0, 3.0, 0.0};
    ZVLayer::of(view)->add(QStringLiteral("zv.shake"), shaking);
}

}  // namespace ZVMotion
