#include "design/ZVGlassView.h"

#include "design/KeepPainted.h"
#include "design/ZVLayer.h"

#include <QEvent>

ZVGlassView::ZVGlassView(qreal radius, bool, QWidget* parent) : QWidget(parent), radius_(radius) {
    keepPainted<ZVGlassView>(this, [](ZVGlassView* view) { view->paint(); });
}

void ZVGlassView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        paint();
}

void ZVGlassView::paint() {
    ZVLayer* layer = ZVLayer::of(this);
    layer->setCornerRadius(radius_);
    layer->setMasksToBounds(true);
    layer->setBackgroundColor(ZV::raised().resolve(this));
    if (radius_ > 0) {
        layer->setBorderWidth(1);
        layer->setBorderColor(ZV::line().resolve(this));
    }
}
