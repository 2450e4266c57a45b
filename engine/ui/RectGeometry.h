#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

// The object's rect in its own local space (origin at its pivot). An
// object without a rect has an empty one.
Rect localRect(const GameObject& object);
// Corners in world space: lower-left, upper-left, upper-right, lower-right.
std::array<Vec2, 4> worldCorners(const GameObject& object);
// The axis-aligned box around the world corners.
Rect worldBounds(const GameObject& object);
// Whether a world point lies in the rect, rotation and scale included. A
// rect scaled to nothing contains nothing.
bool containsWorldPoint(const GameObject& object, Vec2 world);

} // namespace engine
