#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QScreen;
class ZVGlassView;

// A borderless floating panel with a glass surface. `show` places it inside
// the usable room of a screen and pops the surface in from an anchor. It
// does not activate the application when shown but takes keyboard focus
// when its controls ask for it. Hidden again by its owner (hide/close); a
// closed panel can be shown again.
class ZVPopoverPanel : public QWidget {
    Q_OBJECT
public:
    explicit ZVPopoverPanel(const QSize& size, QWidget* parent = nullptr);

    // The owner puts the panel's content into it.
    ZVGlassView* surface() const { return surface_; }

    // Places the panel at the wished frame (screen coordinates) kept inside
    // its screen's room, shows it and pops the surface in from `anchor`, a
    // unit point of the surface (default: the middle of its top edge).
    void show(const QRectF& at, QPointF anchor = QPointF(0.5, 0.0));
    using QWidget::show;

    // The screen a wished frame goes to: the first whose geometry it touches,
    // else the primary screen.
    static QScreen* screenFor(const QRectF& rect);
    // The frame kept 8 points inside the room: same size, moved in; one too
    // large keeps its right and top edges 8 points inside.
    static QRectF clamp(const QRectF& rect, const QRectF& room);

private:
    ZVGlassView* surface_;
};
