#include "design/ZVLayerEffect.h"

#include "design/ZVLayer.h"

#include <QPainter>

ZVLayerEffect::ZVLayerEffect(ZVLayer* layer) : layer_(layer) {}

QRectF ZVLayerEffect::boundingRectFor(const QRectF& rect) const {
    return layer_ ? rect.united(layer_->drawnRect()) : rect;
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
