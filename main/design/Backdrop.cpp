#include "design/Backdrop.h"

#include "design/KeepPainted.h"

#include <QPainter>

Backdrop::Backdrop(QWidget* parent) : QWidget(parent) {
    keepPainted<Backdrop>(this, [](Backdrop* view) {
        view->painted_ = ZV::background();
        view->update();
    });
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), painted_);
}
