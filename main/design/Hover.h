#pragma once

#include <QPoint>

#include <functional>

class QWidget;
class HoverShade;

// Keeps at most one widget of the program showing its hover shade. Widgets
// that shade under the pointer (rows, tiles, chips, small icon buttons)
// implement HoverShade and report their pointer events here. A shade left
// behind never lingers: another widget taking the hover, content scrolling
// under a resting pointer, and the window losing activation all remove it.
// Event-driven, no timers; main thread only.
//
// Every function takes the widget itself; it must implement HoverShade
// (other widgets are ignored).
namespace Hover {

// The widget's counterpart of a tracking-area update: call when it is shown,
// moved or resized; re-evaluates it against the pointer.
void track(QWidget* view);
// Pointer entered: the previous widget loses its shade, this one gets it.
void entered(QWidget* view);
// Pointer left: the widget loses its shade (and the hover, when it had it).
void exited(QWidget* view);
// Re-evaluates one widget against the pointer.
void refresh(QWidget* view);
// Re-evaluates the widget that has the hover.
void recheck();
// Removes the shade that shows.
void clear();
// The widget with the hover, if any.
QWidget* current();

// True when the widget is in a window, neither it nor an ancestor is hidden,
// some of it is visible, no other window lies over it at the pointer (for a
// shown window), and the pointer is over its visible part.
bool isUnderPointer(const QWidget* view);

// Where the pointer is, in global coordinates; by default the cursor's place.
void setPointer(std::function<QPoint()> pointer);
QPoint pointer();

}  // namespace Hover
