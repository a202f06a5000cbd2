#include "design/ZVButton.h"

#include "design/KeepPainted.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"
#include "design/ZVType.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// Repaints a hover change as a short fade of the fill rather than a jump.
void easeFill(ZVLayer* layer, const QColor& from) {
    if (ZVMotion::isStill() || from == layer->backgroundColor())
        return;
    layer->add(QStringLiteral("zv.hover"), ZVAnimation::basic(QStringLiteral("backgroundColor"), from,
                                                              layer->backgroundColor(), ZVMotion::fast));
}

}  // namespace

ZVButton::ZVButton(const QString& title, Kind kind, Size size, const QString& symbol, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), size_(size) {
    setFocusPolicy(Qt::TabFocus);
    face_.font = font(size);
    if (!symbol.isEmpty())
        face_.symbol = ZVSymbol::image(symbol, symbolSize(size), QFont::DemiBold);
    setFixedHeight(int(height(size)));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTitle(title);
    keepPainted<ZVButton>(this, [](ZVButton* view) { view->paint(); });
}

qreal ZVButton::height(Size size) {
    switch (size) {
        case Size::small:
            return 26;
        case Size::regular:
            return 32;
        case Size::large:
            return 40;
    }
    return 32;
}

qreal ZVButton::padding(Size size) {
    switch (size) {
        case Size::small:
            return 10;
        case Size::regular:
            return 14;
        case Size::large:
            return 18;
    }
    return 14;
}

QFont ZVButton::font(Size size) {
    switch (size) {
        case Size::small:
            return ZVType::system(12, QFont::DemiBold);
        case Size::regular:
            return ZVType::button();
        case Size::large:
            return ZVType::buttonLarge();
    }
    return ZVType::button();
}

qreal ZVButton::radius(Size size) {
    switch (size) {
        case Size::small:
            return 7;
        case Size::regular:
            return 8;
        case Size::large:
            return 10;
    }
    return 8;
}

qreal ZVButton::symbolSize(Size size) {
    return size == Size::large ? 14 : 13;
}

void ZVButton::setKind(Kind kind) {
    kind_ = kind;
    paint();
}

void ZVButton::setTitle(const QString& title) {
    setText(title);
    setAccessibleName(title);
    face_.title = title;
    updateGeometry();
    paint();
}

QSize ZVButton::sizeHint() const {
    return QSize(int(std::ceil(face_.width() + 2 * padding(size_))), int(height(size_)));
}

QColor ZVButton::titleColor() const {
    switch (kind_) {
        case Kind::primary:
            return ZV::onAccent().resolve(this);
        case Kind::secondary:
            return ZV::text().resolve(this);
        case Kind::quiet:
            return (hovering_ ? ZV::text() : ZV::text2()).resolve(this);
        case Kind::danger:
            return ZV::danger().resolve(this);
    }
    return ZV::text().resolve(this);
}

void ZVButton::paint() {
    ink_ = titleColor();
    QColor fill;
    switch (kind_) {
        case Kind::primary:
            fill = (hovering_ ? ZV::accentHover() : ZV::accent()).resolve(this);
            break;
        case Kind::secondary:
            fill = (hovering_ ? ZV::press() : ZV::fill()).resolve(this);
            break;
        case Kind::quiet:
            fill = hovering_ ? ZV::hover().resolve(this) : QColor(Qt::transparent);
            break;
        case Kind::danger:
            fill = hovering_ ? ZV::danger().withAlpha(0.12).resolve(this) : QColor(Qt::transparent);
            break;
    }
    update();
    ZVLayer* layer = ZVLayer::of(this);
    layer->setCornerRadius(radius(size_));
    layer->setBackgroundColor(fill);
    layer->setOpacity(isEnabled() ? 1.0 : 0.4);
}

void ZVButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    face_.paint(&painter, rect(), ink_, layoutDirection());
    ZVButtonFace::paintFocus(&painter, this, radius(size_));
}

void ZVButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (!isEnabled())
        return;
    hovering_ = true;
    ZVLayer* layer = ZVLayer::of(this);
    const QColor before = layer->backgroundColor();
    paint();
    easeFill(layer, before);
}

void ZVButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    // Also while disabled: a hover left over from before must not stay.
    hovering_ = false;
    ZVLayer::of(this)->remove(QStringLiteral("zv.hover"));
    paint();
}

void ZVButton::mousePressEvent(QMouseEvent* event) {
    press_.down(this, event);
    QAbstractButton::mousePressEvent(event);
}

void ZVButton::mouseReleaseEvent(QMouseEvent* event) {
    // The action may close the window holding the button.
    QPointer<ZVButton> self(this);
    QAbstractButton::mouseReleaseEvent(event);
    if (self)
        press_.up(this, event);
}

void ZVButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ParentChange)
        paint();
}
