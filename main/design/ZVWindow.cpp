#include "design/ZVWindow.h"

#include "design/KeepPainted.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Starts a window move when a press lands on the window's background, or on
// a child that leaves the press to it (labels, plain surfaces).
class BackgroundDrag : public QObject {
public:
    explicit BackgroundDrag(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        auto* window = static_cast<QWidget*>(watched);
        if (press->button() != Qt::LeftButton || !window->windowHandle())
            return false;
        return window->windowHandle()->startSystemMove();
    }
};

}  // namespace

namespace ZVWindow {

void style(QWidget* window) {
    if (!window)
        return;
    // Applying it twice changes nothing further.
    if (window->findChild<QObject*>(QStringLiteral("zv.windowStyle"), Qt::FindDirectChildrenOnly))
        return;
    auto* drag = new BackgroundDrag(window);
    drag->setObjectName(QStringLiteral("zv.windowStyle"));
    window->setAutoFillBackground(true);
    keepPainted<QWidget>(window, [](QWidget* view) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, ZV::background().resolve(view));
        view->setPalette(palette);
    });
}

}  // namespace ZVWindow
