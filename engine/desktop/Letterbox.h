#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where the logical screen lands in a window: scaled uniformly to fit and
// centred, with bars on the two sides that are left over.
struct Letterbox {
    float scale = 1;   // window pixels per logical unit
    float offsetX = 0; // window pixels left of the logical screen
    float offsetY = 0; // window pixels above it
    float width = 0;   // the logical screen's size in window pixels
    float height = 0;

    // Logical coordinates (origin bottom-left, y up) of a window pixel
    // (origin top-left, y down), and back.
    Vec2 toLogical(Vec2 window) const;
    Vec2 toWindow(Vec2 logical) const;
};

Letterbox fitLetterbox(int windowWidth, int windowHeight, float logicalWidth, float logicalHeight);

} // namespace engine
