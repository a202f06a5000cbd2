#include "design/ZVColor.h"

#include "design/ZV.h"

QColor ZVColor::resolve() const {
    ZV::repaintOnAppearanceChange();
    return value(ZV::isDrawingDark());
}

QColor ZVColor::resolve(const QWidget* widget) const {
    ZV::repaintOnAppearanceChange();
    return value(ZV::isDark(widget));
}

ZVColor ZVColor::withAlpha(qreal alpha) const {
    QColor l = light_;
    QColor d = dark_;
    l.setAlphaF(float(alpha));
    d.setAlphaF(float(alpha));
    return ZVColor(l, d);
}
