#include "design/ZVLayer.h"

#include "design/ZVLayerEffect.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

const char* const layerProperty = "zvLayer";

// Layers with animations to advance, and the one frame clock that does it.
QSet<ZVLayer*>& animating() {
    static QSet<ZVLayer*> layers;
    return layers;
}

double skipped = 0;

QTimer* frameClock(std::function<void()> tick) {
    static QTimer* timer = [&] {
        auto* t = new QTimer();
        t->setInterval(16);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, std::move(tick));
        return t;
    }();
    return timer;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    const qreal r = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (r > 0)
        path.addRoundedRect(rect, r, r);
    else
        path.addRect(rect);
    return path;
}

// The part of a path between two fractions of its length, as polylines.
QPainterPath trimmed(const QPainterPath& path, qreal start, qreal end) {
    start = std::clamp(start, 0.0, 1.0);
    end = std::clamp(end, 0.0, 1.0);
    if (start <= 0 && end >= 1)
        return path;
    QPainterPath out;
    if (end <= start)
        return out;
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    qreal total = 0;
    for (const QPolygonF& polygon : polygons)
        for (int i = 1; i < polygon.size(); ++i)
            total += QLineF(polygon[i - 1], polygon[i]).length();
    const qreal from = start * total;
    const qreal to = end * total;
    qreal walked = 0;
    for (const QPolygonF& polygon : polygons) {
        bool drawing = false;
        for (int i = 1; i < polygon.size(); ++i) {
            const QLineF segment(polygon[i - 1], polygon[i]);
            const qreal length = segment.length();
            const qreal a = walked, b = walked + length;
            walked = b;
            if (b < from || a > to || length <= 0) {
                drawing = false;
                continue;
            }
            const QPointF p = segment.pointAt(std::max(0.0, (from - a) / length));
            const QPointF q = segment.pointAt(std::min(1.0, (to - a) / length));
            if (!drawing) {
                out.moveTo(p);
                drawing = true;
            }
            out.lineTo(q);
        }
    }
    return out;
}

// A soft copy of the picture's alpha in one colour, grown by `spread` on every side.
QImage shadowOf(const QImage& body, qreal radius, const QColor& color, int spread) {
    const int w = body.width() + 2 * spread;
    const int h = body.height() + 2 * spread;
    std::vector<float> alpha(size_t(w) * size_t(h), 0.0f);
    for (int y = 0; y < body.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(body.constScanLine(y));
        for (int x = 0; x < body.width(); ++x)
            alpha[size_t(y + spread) * w + size_t(x + spread)] = qAlpha(line[x]) / 255.0f;
    }
    // Three box passes each way come close to a gaussian blur.
    const int half = std::max(1, int(std::lround(radius / 2.0)));
    std::vector<float> scratch(alpha.size());
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> float& {
                return horizontal ? alpha[size_t(l) * w + size_t(i)] : alpha[size_t(i) * w + size_t(l)];
            };
            auto out = [&](int i) -> float& {
                return horizontal ? scratch[size_t(l) * w + size_t(i)] : scratch[size_t(i) * w + size_t(l)];
            };
            float sum = 0;
            for (int i = -half; i <= half; ++i)
                sum += (i >= 0 && i < length) ? at(i) : 0.0f;
            for (int i = 0; i < length; ++i) {
                out(i) = sum / float(2 * half + 1);
                const int leaving = i - half, entering = i + half + 1;
                if (leaving >= 0)
                    sum -= at(leaving);
                if (entering < length)
                    sum += at(entering);
            }
        }
        alpha.swap(scratch);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    const float ca = color.alphaF();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = std::clamp(alpha[size_t(y) * w + size_t(x)] * ca, 0.0f, 1.0f);
            line[x] =
                qRgba(int(color.red() * a), int(color.green() * a), int(color.blue() * a), int(a * 255));
        }
    }
    return shadow;
}

}  // namespace

ZVLayer* ZVLayer::of(QWidget* widget) {
    if (!widget)
        return nullptr;
    if (ZVLayer* layer = existing(widget))
        return layer;
    auto* layer = new ZVLayer(widget);
    layer->widget_ = widget;
    widget->setProperty(layerProperty, QVariant::fromValue(static_cast<QObject*>(layer)));
    widget->installEventFilter(layer);
    layer->installEffect();
    return layer;
}

void ZVLayer::installEffect() {
    if (effect_ || !widget_ || widget_->isWindow() || widget_->graphicsEffect())
        return;
    effect_ = new ZVLayerEffect(this);
    effect_->setEnabled(!isPlain());
    widget_->setGraphicsEffect(effect_);
}

bool ZVLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::ParentChange)
        installEffect();
    return false;
}

ZVLayer* ZVLayer::existing(const QWidget* widget) {
    if (!widget)
        return nullptr;
    return qobject_cast<ZVLayer*>(widget->property(layerProperty).value<QObject*>());
}

ZVLayer::ZVLayer(QObject* parent) : QObject(parent) {}

ZVLayer::~ZVLayer() {
    animating().remove(this);
    for (Running& r : running_) {
        if (r.animation.done && !r.finished)
            r.animation.done(false);
    }
}

bool ZVLayer::isDrawn() const {
    return superlayer_ || (effect_ && widget_);
}

QRectF ZVLayer::bounds() const {
    if (widget_)
        return QRectF(QPointF(0, 0), QSizeF(widget_->size()));
    return QRectF(QPointF(0, 0), frame_.size());
}

void ZVLayer::setFrame(const QRectF& frame) {
    frame_ = frame;
    touch();
}

QVariant ZVLayer::model(const QString& keyPath) const {
    if (auto it = model_.constFind(keyPath); it != model_.cend())
        return *it;
    if (keyPath == QLatin1String("transform"))
        return QVariant::fromValue(QTransform());
    if (keyPath == QLatin1String("opacity") || keyPath == QLatin1String("strokeEnd") ||
        keyPath == QLatin1String("transform.scale"))
        return 1.0;
    if (keyPath == QLatin1String("backgroundColor") || keyPath == QLatin1String("borderColor"))
        return QVariant::fromValue(QColor());
    if (keyPath == QLatin1String("position.x"))
        return frame_.center().x();
    if (keyPath == QLatin1String("position"))
        return QVariant::fromValue(frame_.center());
    return 0.0;
}

void ZVLayer::setModel(const QString& keyPath, const QVariant& value) {
    model_.insert(keyPath, value);
    touch();
}

QTransform ZVLayer::transform() const {
    return model(QStringLiteral("transform")).value<QTransform>();
}
void ZVLayer::setTransform(const QTransform& t) {
    setModel(QStringLiteral("transform"), QVariant::fromValue(t));
}
qreal ZVLayer::opacity() const {
    return model(QStringLiteral("opacity")).toDouble();
}
void ZVLayer::setOpacity(qreal o) {
    setModel(QStringLiteral("opacity"), o);
}
QColor ZVLayer::backgroundColor() const {
    return model(QStringLiteral("backgroundColor")).value<QColor>();
}
void ZVLayer::setBackgroundColor(const QColor& c) {
    setModel(QStringLiteral("backgroundColor"), QVariant::fromValue(c));
}
QColor ZVLayer::borderColor() const {
    return model(QStringLiteral("borderColor")).value<QColor>();
}
void ZVLayer::setBorderColor(const QColor& c) {
    setModel(QStringLiteral("borderColor"), QVariant::fromValue(c));
}
qreal ZVLayer::shadowOpacity() const {
    return model(QStringLiteral("shadowOpacity")).toDouble();
}
void ZVLayer::setShadowOpacity(qreal o) {
    setModel(QStringLiteral("shadowOpacity"), o);
}
qreal ZVLayer::strokeStart() const {
    return model(QStringLiteral("strokeStart")).toDouble();
}
void ZVLayer::setStrokeStart(qreal s) {
    setModel(QStringLiteral("strokeStart"), s);
}
qreal ZVLayer::strokeEnd() const {
    return model(QStringLiteral("strokeEnd")).toDouble();
}
void ZVLayer::setStrokeEnd(qreal e) {
    setModel(QStringLiteral("strokeEnd"), e);
}

void ZVLayer::setBorderWidth(qreal width) {
    borderWidth_ = width;
    touch();
}
void ZVLayer::setCornerRadius(qreal radius) {
    cornerRadius_ = radius;
    touch();
}
void ZVLayer::setMasksToBounds(bool masks) {
    masksToBounds_ = masks;
    touch();
}
void ZVLayer::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    touch();
}
void ZVLayer::setShadowOffset(const QPointF& offset) {
    shadowOffset_ = offset;
    touch();
}
void ZVLayer::setShadowRadius(qreal radius) {
    shadowRadius_ = radius;
    touch();
}
void ZVLayer::setPath(const QPainterPath& path) {
    path_ = path;
    touch();
}
void ZVLayer::setFillColor(const QColor& color) {
    fillColor_ = color;
    touch();
}
void ZVLayer::setStrokeColor(const QColor& color) {
    strokeColor_ = color;
    touch();
}
void ZVLayer::setLineWidth(qreal width) {
    lineWidth_ = width;
    touch();
}
void ZVLayer::setRoundCaps(bool round) {
    roundCaps_ = round;
    touch();
}

void ZVLayer::setGradient(const QList<QColor>& colors, const QList<qreal>& locations, QPointF start,
                          QPointF end) {
    gradientColors_ = colors;
    gradientLocations_ = locations;
    gradientStart_ = start;
    gradientEnd_ = end;
    touch();
}

void ZVLayer::setContents(const QImage& image) {
    contents_ = image;
    touch();
}

void ZVLayer::addSublayer(ZVLayer* layer) {
    if (!layer || layer == this)
        return;
    layer->removeFromSuperlayer();
    layer->setParent(this);
    layer->superlayer_ = this;
    sublayers_.push_back(layer);
    touch();
}

void ZVLayer::removeFromSuperlayer() {
    ZVLayer* super = superlayer_;
    if (!super)
        return;
    auto& list = super->sublayers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    superlayer_ = nullptr;
    super->touch();
    // A removed layer is done with; its owner was the superlayer.
    if (parent() == super)
        deleteLater();
}

QList<ZVLayer*> ZVLayer::sublayers() const {
    return QList<ZVLayer*>(sublayers_.begin(), sublayers_.end());
}

QList<ZVLayer*> ZVLayer::sublayers(const QString& name) const {
    QList<ZVLayer*> named;
    for (ZVLayer* layer : sublayers_) {
        if (layer->name_ == name)
            named << layer;
    }
    return named;
}

void ZVLayer::setMask(ZVLayer* mask) {
    if (mask_ == mask)
        return;
    if (mask_) {
        mask_->superlayer_ = nullptr;
        mask_->deleteLater();
    }
    mask_ = mask;
    if (mask_) {
        mask_->setParent(this);
        mask_->superlayer_ = this;
    }
    touch();
}

void ZVLayer::add(const QString& key, ZVAnimation animation) {
    Running r;
    r.key = key;
    r.start = animation.from.isValid() ? animation.from : presentation(animation.keyPath);
    r.end = animation.to.isValid() ? animation.to : model(animation.keyPath);
    r.begin = now() + std::max(0.0, animation.beginDelay);
    r.animation = std::move(animation);
    std::function<void(bool)> replacedDone;
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->key == key) {
            if (!it->finished)
                replacedDone = std::move(it->animation.done);
            running_.erase(it);
            break;
        }
    }
    running_.push_back(std::move(r));
    animating().insert(this);
    frameClock(&ZVLayer::tickAll)->start();
    touch();
    if (replacedDone)
        replacedDone(false);
}

void ZVLayer::remove(const QString& key) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->key == key) {
            auto done = it->finished ? nullptr : std::move(it->animation.done);
            running_.erase(it);
            touch();
            if (done)
                done(false);
            return;
        }
    }
}

void ZVLayer::removeAll() {
    while (!running_.empty())
        remove(running_.front().key);
}

const ZVAnimation* ZVLayer::animation(const QString& key) const {
    for (const Running& r : running_) {
        if (r.key == key)
            return &r.animation;
    }
    return nullptr;
}

QStringList ZVLayer::animationKeys() const {
    QStringList keys;
    for (const Running& r : running_)
        keys << r.key;
    return keys;
}

QVariant ZVLayer::presentation(const QString& keyPath) const {
    QVariant value = model(keyPath);
    const double t = now();
    for (const Running& r : running_) {
        if (r.animation.keyPath != keyPath)
            continue;
        const double elapsed = t - r.begin;
        if (elapsed < 0 && !r.animation.fillsBackwards)
            continue;
        value = r.animation.valueAt(std::max(0.0, elapsed), r.start, r.end);
    }
    if (keyPath == QLatin1String("transform")) {
        QTransform transform = value.value<QTransform>();
        for (const Running& r : running_) {
            const bool scale = r.animation.keyPath == QLatin1String("transform.scale");
            const bool shift = r.animation.keyPath == QLatin1String("transform.translation.x");
            if (!scale && !shift)
                continue;
            const double elapsed = t - r.begin;
            if (elapsed < 0 && !r.animation.fillsBackwards)
                continue;
            const double v = r.animation.valueAt(std::max(0.0, elapsed), r.start, r.end).toDouble();
            transform =
                scale ? QTransform::fromScale(v, v) * transform : transform * QTransform::fromTranslate(v, 0);
        }
        return QVariant::fromValue(transform);
    }
    return value;
}

QTransform ZVLayer::presentationTransform() const {
    return presentation(QStringLiteral("transform")).value<QTransform>();
}

qreal ZVLayer::presentationOpacity() const {
    return presentation(QStringLiteral("opacity")).toDouble();
}

double ZVLayer::now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return double(clock.nsecsElapsed()) / 1e9 + skipped;
}

void ZVLayer::skipTime(double seconds) {
    skipped += std::max(0.0, seconds);
    tickAll();
}

void ZVLayer::tickAll() {
    const QList<ZVLayer*> layers = animating().values();
    for (ZVLayer* layer : layers) {
        if (animating().contains(layer))
            layer->tick();
    }
    if (animating().isEmpty())
        frameClock(&ZVLayer::tickAll)->stop();
}

void ZVLayer::tick() {
    const double t = now();
    std::vector<std::function<void(bool)>> finished;
    bool active = false;
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->finished) {
            ++it;
            continue;
        }
        if (t - it->begin >= it->animation.activeDuration()) {
            if (it->animation.done)
                finished.push_back(std::move(it->animation.done));
            if (it->animation.holdsAtEnd) {
                it->finished = true;
                ++it;
            } else {
                it = running_.erase(it);
            }
            continue;
        }
        active = true;
        ++it;
    }
    if (!active)
        animating().remove(this);
    touch();
    for (auto& done : finished)
        done(true);
}

void ZVLayer::touch() {
    ZVLayer* root = this;
    while (root->superlayer_)
        root = root->superlayer_;
    if (root->effect_ && root->widget_) {
        root->effect_->setEnabled(!root->isPlain());
        root->effect_->reachChanged();
        root->effect_->update();
        root->widget_->update();
    }
    Q_EMIT changed();
}

bool ZVLayer::isPlain() const {
    return running_.empty() && sublayers_.empty() && !mask_ && transform().isIdentity() && opacity() >= 1.0 &&
           !backgroundColor().isValid() && (borderWidth_ <= 0 || !borderColor().isValid()) &&
           shadowOpacity() <= 0;
}

QRectF ZVLayer::drawnRect() const {
    QRectF rect = bounds();
    for (const ZVLayer* sub : sublayers_)
        rect = rect.united(sub->frame_.adjusted(-sub->shadowRadius_ * 3, -sub->shadowRadius_ * 3,
                                                sub->shadowRadius_ * 3, sub->shadowRadius_ * 3));
    if (presentation(QStringLiteral("shadowOpacity")).toDouble() > 0) {
        const qreal spread = shadowRadius_ * 3;
        rect = rect.united(bounds().translated(shadowOffset_).adjusted(-spread, -spread, spread, spread));
    }
    return presentationTransform().mapRect(rect).united(rect).adjusted(-1, -1, 1, 1);
}

void ZVLayer::render(QPainter* painter, const QPixmap* source, QPointF sourceOffset) const {
    painter->save();
    if (superlayer_) {
        QPointF centre = presentation(QStringLiteral("position")).toPointF();
        const bool slidesAlong = std::any_of(running_.begin(), running_.end(), [](const Running& r) {
            return r.animation.keyPath == QLatin1String("position.x");
        });
        if (slidesAlong)
            centre.setX(presentation(QStringLiteral("position.x")).toDouble());
        painter->translate(centre.x() - frame_.width() / 2, centre.y() - frame_.height() / 2);
        const QPointF middle = bounds().center();
        painter->translate(middle);
        painter->setTransform(presentationTransform(), true);
        painter->translate(-middle);
    } else {
        painter->setTransform(presentationTransform(), true);
    }
    painter->setOpacity(painter->opacity() * std::clamp(presentationOpacity(), 0.0, 1.0));
    const qreal shadowAlpha = presentation(QStringLiteral("shadowOpacity")).toDouble();
    const bool shadowed = shadowAlpha > 0 && shadowColor_.isValid() && shadowColor_.alpha() > 0;
    if (!shadowed && !mask_) {
        renderBody(painter, source, sourceOffset);
        painter->restore();
        return;
    }
    // Shadow and mask need the body as a picture of its own.
    QRectF area = bounds();
    if (source)
        area = area.united(QRectF(sourceOffset, QSizeF(source->deviceIndependentSize())));
    for (const ZVLayer* sub : sublayers_)
        area = area.united(sub->frame_);
    area = area.toAlignedRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QImage body((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    body.setDevicePixelRatio(ratio);
    body.fill(Qt::transparent);
    {
        QPainter inner(&body);
        inner.setRenderHint(QPainter::Antialiasing);
        inner.translate(-area.topLeft());
        renderBody(&inner, source, sourceOffset);
        if (mask_) {
            QImage maskImage(body.size(), QImage::Format_ARGB32_Premultiplied);
            maskImage.setDevicePixelRatio(ratio);
            maskImage.fill(Qt::transparent);
            {
                QPainter maskPainter(&maskImage);
                maskPainter.setRenderHint(QPainter::Antialiasing);
                maskPainter.translate(-area.topLeft());
                mask_->render(&maskPainter);
            }
            inner.resetTransform();
            inner.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            inner.drawImage(QPointF(0, 0), maskImage);
        }
    }
    if (shadowed) {
        QColor color = shadowColor_;
        color.setAlphaF(float(std::clamp(color.alphaF() * shadowAlpha, 0.0, 1.0)));
        const int spread = int(std::ceil(shadowRadius_ * 2 * ratio)) + 1;
        QImage shadow = shadowOf(body, shadowRadius_ * ratio, color, spread);
        shadow.setDevicePixelRatio(ratio);
        painter->drawImage(area.topLeft() + shadowOffset_ - QPointF(spread, spread) / ratio, shadow);
    }
    painter->drawImage(area.topLeft(), body);
    painter->restore();
}

void ZVLayer::renderBody(QPainter* painter, const QPixmap* source, QPointF sourceOffset) const {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = bounds();
    const QColor background = presentation(QStringLiteral("backgroundColor")).value<QColor>();
    if (background.isValid() && background.alpha() > 0)
        painter->fillPath(roundedRect(box, cornerRadius_), background);
    painter->save();
    if (masksToBounds_)
        painter->setClipPath(roundedRect(box, cornerRadius_), Qt::IntersectClip);
    if (source && !source->isNull())
        painter->drawPixmap(sourceOffset, *source);
    renderContent(painter);
    for (const ZVLayer* sub : sublayers_)
        sub->render(painter);
    painter->restore();
    const QColor border = presentation(QStringLiteral("borderColor")).value<QColor>();
    if (borderWidth_ > 0 && border.isValid() && border.alpha() > 0) {
        const qreal half = borderWidth_ / 2;
        painter->strokePath(
            roundedRect(box.adjusted(half, half, -half, -half), std::max(0.0, cornerRadius_ - half)),
            QPen(border, borderWidth_));
    }
}

void ZVLayer::renderContent(QPainter* painter) const {
    const QRectF box = bounds();
    if (!contents_.isNull())
        painter->drawImage(box, contents_);
    if (!gradientColors_.isEmpty()) {
        QLinearGradient gradient(QPointF(gradientStart_.x() * box.width(), gradientStart_.y() * box.height()),
                                 QPointF(gradientEnd_.x() * box.width(), gradientEnd_.y() * box.height()));
        for (int i = 0; i < gradientColors_.size(); ++i) {
            const qreal at = i < gradientLocations_.size()
                                 ? gradientLocations_.at(i)
                                 : (gradientColors_.size() > 1 ? qreal(i) / (gradientColors_.size() - 1) : 0);
            gradient.setColorAt(std::clamp(at, 0.0, 1.0), gradientColors_.at(i));
        }
        painter->fillRect(box, gradient);
    }
    if (!path_.isEmpty()) {
        if (fillColor_.isValid() && fillColor_.alpha() > 0)
            painter->fillPath(path_, fillColor_);
        if (strokeColor_.isValid() && strokeColor_.alpha() > 0 && lineWidth_ > 0) {
            QPen pen(strokeColor_, lineWidth_);
            pen.setCapStyle(roundCaps_ ? Qt::RoundCap : Qt::FlatCap);
            pen.setJoinStyle(roundCaps_ ? Qt::RoundJoin : Qt::MiterJoin);
            const QPainterPath part = trimmed(path_, presentation(QStringLiteral("strokeStart")).toDouble(),
                                              presentation(QStringLiteral("strokeEnd")).toDouble());
            painter->strokePath(part, pen);
        }
    }
}
