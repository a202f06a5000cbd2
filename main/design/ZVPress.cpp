#include "design/ZVPress.h"

#include "design/ZVMotion.h"

#include <QMouseEvent>
#include <QWidget>

void ZVPress::down(QWidget* control, const QMouseEvent* event) {
    if (control->isEnabled() && event->button() == Qt::LeftButton) {
        pressed_ = true;
        ZVMotion::scale(control, scale_);
    }
}

void ZVPress::up(QWidget* control, const QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        ZVMotion::scale(control, 1);
    }
}
