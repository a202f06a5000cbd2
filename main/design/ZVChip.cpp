#include "design/ZVChip.h"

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

ZVChip::ZVChip(const QString& title, const QString& symbol, QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setText(title);
    setAccessibleName(title);
    face_.title = title;
    face_.font = ZVType::label();
    if (!symbol.isEmpty())
        face_.symbol = ZVSymbol::image(symbol, 11, QFont::DemiBold);
    setFixedHeight(int(fixedHeight));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this] { paint(); });
    keepPainted<ZVChip>(this, [](ZVChip* view) { view->paint(); });
}

void ZVChip::setOn(bool on) {
    setChecked(on);
    paint();
}

QSize ZVChip::sizeHint() const {
    const qreal padding = face_.symbol ? 34 : 22;
    return QSize(int(std::ceil(face_.width() + padding)), int(fixedHeight));
}

void ZVChip::paint() {
    QColor fill;
    if (isOn()) {
        ink_ = ZV::accentText().resolve(this);
        fill = ZV::accentSoft().resolve(this);
    } else if (hovering_) {
        ink_ = ZV::text().resolve(this);
        fill = ZV::hover().resolve(this);
    } else {
        ink_ = ZV::text2().resolve(this);
        fill = ZV::fill().resolve(this);
    }
    update();
    if (ZVLayer* layer = ZVLayer::of(this)) {
        layer->setCornerRadius(cornerRadius);
        layer->setBackgroundColor(fill);
    }
}

void ZVChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    face_.paint(&painter, rect(), ink_, layoutDirection());
    ZVButtonFace::paintFocus(&painter, this, cornerRadius);
}

void ZVChip::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovering_ = true;
    paint();
}

void ZVChip::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovering_ = false;
    paint();
}

void ZVChip::mousePressEvent(QMouseEvent* event) {
    press_.down(this, event);
    QAbstractButton::mousePressEvent(event);
}

void ZVChip::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<ZVChip> self(this);
    QAbstractButton::mouseReleaseEvent(event);
    if (self)
        press_.up(this, event);
}

void ZVChip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        paint();
}
