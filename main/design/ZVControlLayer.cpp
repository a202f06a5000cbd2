#include "design/ZVControlLayer.h"

#include "design/ZVLayer.h"

#include <QWidget>

namespace ZVControlLayer {

ZVLayer* of(QWidget* control) {
    if (!control)
        return nullptr;
    if (control->isWindow())
        return ZVLayer::existing(control);
    return ZVLayer::of(control);
}

bool showsFocus(const QWidget* control) {
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace ZVControlLayer
