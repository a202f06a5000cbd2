#pragma once

#include "design/ZVColor.h"

// The Blend look's colours that the layer's own controls share.
namespace ZVBlend {

// White at alpha 0.05 in both appearances: the fill of a glass card.
const ZVColor& glass();
// White at alpha 0.12 in both appearances: the border of a glass card.
const ZVColor& glassEdge();

}  // namespace ZVBlend
