#include "design/ZVPaintedView.h"

#include "design/KeepPainted.h"
#include "design/ZVLayer.h"

#include <QEvent>

ZVPaintedView::ZVPaintedView(Paint paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
    keepPainted<ZVPaintedView>(this, [](ZVPaintedView* view) { view->repaintLayer(); });
}

void ZVPaintedView::setPaint(Paint paint) {
    paint_ = std::move(paint);
    repaintLayer();
}

void ZVPaintedView::repaintLayer() {
    ZVLayer* layer = ZVLayer::of(this);
    if (!layer || !paint_)
        return;
    ZV::drawingIn(this, [&] { paint_(layer); });
}

void ZVPaintedView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        repaintLayer();
}
