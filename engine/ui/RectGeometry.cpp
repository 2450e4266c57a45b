/*
 * Places an object's rect around its pivot and relates it to world space. Corners go out through
 * localToWorld, while the hit test brings the point in, so a rotated rect is not tested by its
 * wider bounding box.
 */
#include "engine/ui/RectGeometry.h"

#include <algorithm>

namespace engine {

Rect localRect(const GameObject& object) {
    if (!object.hasRect())
        return {};
    Vec2 size = object.rectSize();
    Vec2 pivot = object.pivot();
    // A 100 by 40 rect with pivot (0.5, 0) starts at (-50, 0).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> worldCorners(const GameObject& object) {
    Rect r = localRect(object);
    auto at = [&](float x, float y) { return object.localToWorld({x, y, 0}).xy(); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

Rect worldBounds(const GameObject& object) {
    auto corners = worldCorners(object);
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool containsWorldPoint(const GameObject& object, Vec2 world) {
    Vec3 scale = object.lossyScale();
    // A zero scale has no inverse, and an empty rect would still contain its own origin.
    if (!object.hasRect() || scale.x == 0 || scale.y == 0)
        return false;
    return localRect(object).contains(object.worldToLocal({world, 0}).xy());
}

} // namespace engine
