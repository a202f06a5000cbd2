#pragma once

#include <QColor>

class QWidget;

// A colour of the design layer: a light and a dark value, of which the one
// that fits the appearance it is drawn under is shown. A fixed colour has the
// same value in both.
//
// Resolving:
//  - `resolve()` (and the conversion to QColor) takes the current drawing
//    appearance: the one `ZV::drawingAs` / `ZV::dark` set on this thread,
//    else the application's effective appearance (Appearance::shared()).
//  - `resolve(widget)` takes the widget's own appearance (`ZV::isDark`).
// Paint code resolves a token each time it paints, so a repaint after an
// appearance change picks the new value by itself.
class ZVColor {
public:
    ZVColor() = default;
    // A dynamic colour: `light` under a light appearance, `dark` under a dark one.
    ZVColor(const QColor& light, const QColor& dark) : light_(light), dark_(dark) {}
    // A fixed colour.
    ZVColor(const QColor& both) : light_(both), dark_(both) {}  // NOLINT: a plain colour is a fixed token

    const QColor& light() const { return light_; }
    const QColor& dark() const { return dark_; }
    const QColor& value(bool dark) const { return dark ? dark_ : light_; }
    bool isFixed() const { return light_ == dark_; }

    QColor resolve() const;
    QColor resolve(const QWidget* widget) const;
    operator QColor() const { return resolve(); }  // NOLINT: tokens go wherever a colour goes

    // The same colour at another alpha, in both appearances (alpha 0...1).
    ZVColor withAlpha(qreal alpha) const;

    friend bool operator==(const ZVColor& a, const ZVColor& b) {
        return a.light_ == b.light_ && a.dark_ == b.dark_;
    }

private:
    QColor light_;
    QColor dark_;
};
