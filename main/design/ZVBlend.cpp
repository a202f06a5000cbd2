#include "design/ZVBlend.h"

#include "design/ZV.h"

namespace ZVBlend {

const ZVColor& glass() {
    static const ZVColor color(ZV::rgb(0xFFFFFF, 0.05));
    return color;
}

const ZVColor& glassEdge() {
    static const ZVColor color(ZV::rgb(0xFFFFFF, 0.12));
    return color;
}

}  // namespace ZVBlend
