#pragma once

#include "design/ZV.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ZVPaint {
// Registers `repaint` to run after every appearance change while `view` lives.
void keep(QWidget* view, std::function<void()> repaint);
}  // namespace ZVPaint

// Paints `view` at once and again after every change of the application's
// effective appearance, for as long as the view lives. `paint` runs with the
// application's appearance as the drawing appearance, so tokens converted to
// QColor inside it give the right value; use it for colours a widget keeps
// (palettes, style sheets, layer colours) rather than resolves in paintEvent.
// The registration belongs to the view and ends with it; the view is held
// weakly, so nothing is painted after it is gone. Several calls on one view
// each keep their own paint.
template <typename View>
void keepPainted(View* view, std::function<void(View*)> paint) {
    QPointer<View> weak(view);
    auto repaint = [weak, paint = std::move(paint)] {
        if (weak)
            ZV::drawingAs(Appearance::shared().isDark(), [&] { paint(weak.data()); });
    };
    repaint();
    ZVPaint::keep(view, repaint);
}
