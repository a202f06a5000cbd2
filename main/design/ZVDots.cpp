#include "design/ZVDots.h"

#include "design/ZV.h"

#include <QPainter>

ZVDots::ZVDots(QWidget* parent) : QWidget(parent) {}

QList<QRectF> ZVDots::dots(const QSizeF& size) {
    const qreal w = size.width();
    const qreal h = size.height();
    QList<QRectF> rects;
    for (int k = 1; k <= 3; ++k)
        rects.append(QRectF(w * k / 4 - h / 2, 0, h, h));
    return rects;
}

void ZVDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ZV::line2().resolve(this));
    for (const QRectF& dot : dots(size()))
        painter.drawEllipse(dot);
}
