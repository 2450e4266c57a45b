/*
 * Fits a logical screen into a window and maps points both ways, flipping y between them.
 */
#include "engine/desktop/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox fitLetterbox(int windowWidth, int windowHeight, float logicalWidth, float logicalHeight) {
    Letterbox box;
    // A size without area keeps the defaults, whose scale of 1 leaves toLogical's division
    // defined.
    if (windowWidth <= 0 || windowHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0)
        return box;
    // The tighter axis wins: 1920×1080 in a 1920×1200 window gives scale 1 and offsetY 60.
    box.scale = std::min(windowWidth / logicalWidth, windowHeight / logicalHeight);
    box.width = logicalWidth * box.scale;
    box.height = logicalHeight * box.scale;
    box.offsetX = (windowWidth - box.width) / 2;
    box.offsetY = (windowHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::toLogical(Vec2 window) const {
    return {(window.x - offsetX) / scale, (offsetY + height - window.y) / scale};
}

Vec2 Letterbox::toWindow(Vec2 logical) const {
    return {offsetX + logical.x * scale, offsetY + height - logical.y * scale};
}

} // namespace engine
