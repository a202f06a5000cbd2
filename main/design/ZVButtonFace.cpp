#include "design/ZVButtonFace.h"

#include "design/ZV.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <cmath>

qreal ZVButtonFace::width() const {
    const qreal text = title.isEmpty() ? 0 : std::ceil(QFontMetricsF(font).horizontalAdvance(title));
    const qreal image = symbol ? symbol->size().width() : 0;
    return image + text + (symbol && text > 0 ? gap : 0);
}

void ZVButtonFace::paint(QPainter* painter, const QRectF& rect, const QColor& ink,
                         Qt::LayoutDirection direction) const {
    const bool rtl = direction == Qt::RightToLeft;
    const qreal total = width();
    qreal x = rect.center().x() - total / 2;
    if (symbol) {
        const qreal side = symbol->size().width();
        const qreal left = rtl ? x + total - side : x;
        symbol->paint(painter, QRectF(left, rect.top(), side, rect.height()), ink);
        if (!rtl)
            x += side + gap;
    }
    if (title.isEmpty())
        return;
    const qreal textWidth = total - (symbol ? symbol->size().width() + gap : 0);
    painter->setFont(font);
    painter->setPen(ink);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(QRectF(x, rect.top(), textWidth, rect.height()), title, option);
}

void ZVButtonFace::paintFocus(QPainter* painter, const QWidget* control, qreal radius) {
    if (!control->hasFocus() || !control->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ZV::accent().resolve(control), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(control->rect()).adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter->restore();
}
