#pragma once

#include <QtGlobal>

class QMouseEvent;
class QWidget;

// The press feedback of the kit's buttons: while the left mouse button is
// down the control springs to a smaller scale (buttons 0.97, icon buttons
// 0.94, chips 0.96), and back to full size when it comes up.
class ZVPress {
public:
    explicit ZVPress(qreal scale) : scale_(scale) {}

    // Before the button handles the press.
    void down(QWidget* control, const QMouseEvent* event);
    // After the button handled the release; the caller checks that the
    // control outlived its action (which may close its window).
    void up(QWidget* control, const QMouseEvent* event);

private:
    qreal scale_;
    bool pressed_ = false;
};
