#include "design/Hover.h"

#include "design/HoverShade.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

QPointer<QWidget> currentView;
std::function<QPoint()> pointerSource;

HoverShade* shadeOf(QWidget* view) {
    return dynamic_cast<HoverShade*>(view);
}

void unshade(QWidget* view) {
    if (HoverShade* shade = shadeOf(view))
        shade->setHover(false);
}

// The watcher of the events that can leave a shade behind.
class Watcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Wheel:
                // Scrolling starts: after it moved the content, see what is under the pointer.
                QTimer::singleShot(0, this, [] { Hover::recheck(); });
                break;
            case QEvent::Move:
                if (movesScrolledContent(object))
                    QTimer::singleShot(0, this, [] { Hover::recheck(); });
                break;
            case QEvent::WindowDeactivate:
                if (currentView && object == currentView->window()) {
                    unshade(currentView);
                    currentView = nullptr;
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    static bool movesScrolledContent(QObject* object) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->parentWidget())
            return false;
        QWidget* viewport = widget->parentWidget();
        return qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) != nullptr;
    }
};

void watch() {
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new Watcher());
}

// The part of the widget not clipped by its ancestors, in its own coordinates.
QRect visibleRect(const QWidget* view) {
    QRect rect = view->rect();
    QPoint offset(0, 0);
    for (const QWidget* w = view; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        const QRect parentRect = w->parentWidget()->rect().translated(-offset);
        rect = rect.intersected(parentRect);
    }
    return rect;
}

}  // namespace

namespace Hover {

void track(QWidget* view) {
    refresh(view);
}

void entered(QWidget* view) {
    HoverShade* shade = shadeOf(view);
    if (!shade)
        return;
    watch();
    if (currentView && currentView != view)
        unshade(currentView);
    currentView = view;
    shade->setHover(true);
}

void exited(QWidget* view) {
    if (!shadeOf(view))
        return;
    unshade(view);
    if (currentView == view)
        currentView = nullptr;
}

void refresh(QWidget* view) {
    if (!shadeOf(view))
        return;
    if (isUnderPointer(view)) {
        entered(view);
        return;
    }
    unshade(view);
    if (currentView == view)
        currentView = nullptr;
}

void recheck() {
    if (currentView && !isUnderPointer(currentView)) {
        unshade(currentView);
        currentView = nullptr;
    }
}

void clear() {
    if (currentView)
        unshade(currentView);
    currentView = nullptr;
}

QWidget* current() {
    return currentView;
}

bool isUnderPointer(const QWidget* view) {
    if (!view)
        return false;
    const QWidget* window = view->window();
    if (!window)
        return false;
    for (const QWidget* w = view; w; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    const QRect visible = visibleRect(view);
    if (visible.isEmpty())
        return false;
    const QPoint at = pointer();
    if (window->isVisible() && QApplication::topLevelAt(at) != window)
        return false;
    return visible.contains(view->mapFromGlobal(at));
}

void setPointer(std::function<QPoint()> source) {
    pointerSource = std::move(source);
}

QPoint pointer() {
    return pointerSource ? pointerSource() : QCursor::pos();
}

}  // namespace Hover
