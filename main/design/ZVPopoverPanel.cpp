#include "design/ZVPopoverPanel.h"

#include "design/ZVGlassView.h"
#include "design/ZVMotion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

ZVPopoverPanel::ZVPopoverPanel(const QSize& size, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(size);
    surface_ = new ZVGlassView(14, false, this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(surface_);
}

QScreen* ZVPopoverPanel::screenFor(const QRectF& rect) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (QRectF(screen->geometry()).intersects(rect))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QRectF ZVPopoverPanel::clamp(const QRectF& rect, const QRectF& room) {
    constexpr qreal margin = 8;
    QRectF placed = rect;
    const qreal x = std::min(std::max(rect.x(), room.left() + margin), room.right() - rect.width() - margin);
    // Screens run top-down here: a frame taller than the room keeps its top inside.
    const qreal y = std::max(std::min(rect.y(), room.bottom() - rect.height() - margin), room.top() + margin);
    placed.moveTo(x, y);
    return placed;
}

void ZVPopoverPanel::show(const QRectF& at, QPointF anchor) {
    QScreen* screen = screenFor(at);
    const QRectF room = screen ? QRectF(screen->availableGeometry()) : QRectF();
    const QRectF frame = screen ? clamp(at, room) : at;
    setGeometry(frame.toAlignedRect());
    QWidget::show();
    raise();
    ZVMotion::popIn(surface_, anchor, 0);
}
