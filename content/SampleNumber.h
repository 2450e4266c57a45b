#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// "Sample": a small rect in the parent's top-left corner that draws the
// number 1 from the digit sheet every frame.
void buildSampleNumber(engine::Scene& scene, engine::GameObject& parent);

} // namespace content
