#pragma once

class QWidget;

// Gives a standard window the program's look.
namespace ZVWindow {

// The height of a window's toolbar strip.
inline constexpr int toolbarHeight = 46;

// Paints the window's background in `ZV::background` (kept through
// appearance changes) and lets the window be dragged by any background
// area. The title stays, for the window list and the window manager.
void style(QWidget* window);

}  // namespace ZVWindow
