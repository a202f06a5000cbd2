#include "design/ZVIconButton.h"

#include "design/ZVButtonFace.h"

#include "design/KeepPainted.h"
#include "design/ZVLayer.h"
#include "design/ZVMotion.h"
#include "design/ZVSymbol.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

ZVIconButton::ZVIconButton(const QString& symbol, const QString& label, qreal diameter, QWidget* parent)
    : QAbstractButton(parent), diameter_(diameter), tint_(ZV::text2()) {
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    symbol_ = ZVSymbol::image(symbol, symbolSize(diameter), QFont::Normal, label);
    setToolTip(label);
    setAccessibleName(label);
    setFixedSize(int(std::lround(diameter)), int(std::lround(diameter)));
    keepPainted<ZVIconButton>(this, [](ZVIconButton* view) { view->paint(); });
}

qreal ZVIconButton::symbolSize(qreal diameter) {
    return std::round(0.54 * diameter);
}

qreal ZVIconButton::radius(qreal diameter) {
    return diameter < 32 ? 7 : 9;
}

void ZVIconButton::setTint(const ZVColor& tint) {
    tint_ = tint;
    paint();
}

void ZVIconButton::setLit(bool lit) {
    // Checked is what assistive technology reads as the switched-on state.
    setChecked(lit);
    paint();
}

QSize ZVIconButton::sizeHint() const {
    const int side = int(std::lround(diameter_));
    return QSize(side, side);
}

void ZVIconButton::paint() {
    QColor fill(Qt::transparent);
    if (isLit()) {
        ink_ = ZV::accentText().resolve(this);
        fill = ZV::accentSoft().resolve(this);
    } else if (hovering_) {
        ink_ = ZV::text().resolve(this);
        fill = ZV::hover().resolve(this);
    } else {
        ink_ = tint_.resolve(this);
    }
    update();
    ZVLayer* layer = ZVLayer::of(this);
    layer->setCornerRadius(radius(diameter_));
    layer->setBackgroundColor(fill);
    layer->setOpacity(isEnabled() ? 1.0 : 0.4);
}

void ZVIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (symbol_)
        symbol_->paint(&painter, rect(), ink_);
    ZVButtonFace::paintFocus(&painter, this, radius(diameter_));
}

void ZVIconButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (!isEnabled())
        return;
    hovering_ = true;
    paint();
}

void ZVIconButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovering_ = false;
    paint();
}

void ZVIconButton::mousePressEvent(QMouseEvent* event) {
    press_.down(this, event);
    QAbstractButton::mousePressEvent(event);
}

void ZVIconButton::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<ZVIconButton> self(this);
    QAbstractButton::mouseReleaseEvent(event);
    if (self)
        press_.up(this, event);
}

void ZVIconButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ParentChange)
        paint();
}
