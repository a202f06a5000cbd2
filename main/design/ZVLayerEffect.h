#pragma once

#include <QGraphicsEffect>
#include <QPointer>

#include "design/ZVLayer.h"

// Draws a widget through its ZVLayer (see ZVLayer.h). Turns itself off while
// the layer has nothing to add, so a plain widget paints as it always does.
class ZVLayerEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ZVLayerEffect(ZVLayer* layer);

    QRectF boundingRectFor(const QRectF& rect) const override;
    // The layer reach changed (a public door to the protected call).
    void reachChanged() { updateBoundingRect(); }

protected:
    void draw(QPainter* painter) override;

private:
    // The layer may go first while its widget is being destroyed.
    QPointer<ZVLayer> layer_;
};
