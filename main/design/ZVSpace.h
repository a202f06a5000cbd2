#pragma once

#include <QtGlobal>

// Spacing steps, in design points.
namespace ZVSpace {

inline constexpr qreal xs = 4;
inline constexpr qreal s = 8;
inline constexpr qreal m = 12;
inline constexpr qreal l = 16;
inline constexpr qreal xl = 24;
inline constexpr qreal xxl = 32;

}  // namespace ZVSpace
