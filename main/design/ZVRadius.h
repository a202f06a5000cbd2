#pragma once

#include <QtGlobal>

// Corner radii, in design points.
namespace ZVRadius {

inline constexpr qreal tiny = 6;
inline constexpr qreal control = 8;
inline constexpr qreal small = 10;
inline constexpr qreal card = 14;
inline constexpr qreal dialog = 18;

// A fully rounded end for a control of this height.
inline constexpr qreal pill(qreal height) {
    return height * 0.5;
}

}  // namespace ZVRadius
