#include "design/KeepPainted.h"

namespace ZVPaint {

void keep(QWidget* view, std::function<void()> repaint) {
    if (!view)
        return;
    // The view is the connection's context, so the registration ends with it.
    QObject::connect(&Appearance::shared(), &Appearance::effectiveChanged, view,
                     [repaint = std::move(repaint)](Appearance::Mode) { repaint(); });
}

}  // namespace ZVPaint
