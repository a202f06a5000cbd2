#pragma once

class QWidget;
class ZVLayer;

// The layer of a control. Only a widget that sits inside a window gets a
// layer that draws (a widget made without a parent is its own window until
// it is placed), so controls ask here: while the widget has no parent the
// answer is nothing, and the control paints again on its ParentChange.
namespace ZVControlLayer {

ZVLayer* of(QWidget* control);

// True when a keyboard user moved the focus to the control (clicks and
// window activation do not show a focus ring).
bool showsFocus(const QWidget* control);

}  // namespace ZVControlLayer
