#pragma once

#include <QtGlobal>

// Fixed layout measures, in design points.
namespace ZVLayout {

inline constexpr qreal sidebarWidth = 240;

}  // namespace ZVLayout
