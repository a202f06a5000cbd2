#include "design/ZVLayerEffect.h"

#include "design/ZVLayer.h"

#include <QPainter>

ZVLayerEffect::ZVLayerEffect(ZVLayer* layer) : layer_(layer) {}

QRectF ZVLayerEffect::boundingRectFor(const QRectF& rect) const {
    // Qt asks both in the widget's own coordinates and in its parent's: the
    // layer's reach is relative to wherever the widget's rectangle lies.
    return layer_ ? rect.united(layer_->drawnRect().translated(rect.topLeft())) : rect;
}

void ZVLayerEffect::draw(QPainter* painter) {
    if (!layer_) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    layer_->render(painter, &source, QPointF(offset));
}
