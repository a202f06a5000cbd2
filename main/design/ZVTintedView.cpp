#include "design/ZVTintedView.h"

#include "design/KeepPainted.h"
#include "design/ZVLayer.h"

#include <QEvent>

ZVTintedView::ZVTintedView(const ZVColor& color, qreal radius, std::optional<ZVColor> border, QWidget* parent)
    : QWidget(parent), color_(color), radius_(radius), border_(std::move(border)) {
    keepPainted<ZVTintedView>(this, [](ZVTintedView* view) { view->paint(); });
}

void ZVTintedView::setColor(const ZVColor& color) {
    color_ = color;
    paint();
}

void ZVTintedView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new parent may carry an appearance of its own.
    if (event->type() == QEvent::ParentChange)
        paint();
}

void ZVTintedView::paint() {
    ZVLayer* layer = ZVLayer::of(this);
    layer->setCornerRadius(radius_);
    layer->setBackgroundColor(color_.resolve(this));
    layer->setBorderWidth(border_ ? 1 : 0);
    layer->setBorderColor(border_ ? border_->resolve(this) : QColor());
}
