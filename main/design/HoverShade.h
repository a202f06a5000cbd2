#pragma once

// A widget that shades itself under the pointer, coordinated by `Hover` so
// that one widget at a time shows its shade. Adopted by QWidget subclasses
// only: they call Hover::entered(this) from enterEvent, Hover::exited(this)
// from leaveEvent, and Hover::track(this) when shown or moved, and draw their
// shade only between setHover(true) and setHover(false).
class HoverShade {
public:
    virtual ~HoverShade() = default;
    virtual void setHover(bool on) = 0;
};
