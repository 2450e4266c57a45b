#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The lost-battle dialog "CanvasLose" with CanvasLose, hidden at load; the
// controller shows it after a lost boss battle and its return button hides it.
struct LoseDialog {
    engine::GameObject* canvasLose = nullptr;
};

LoseDialog buildLoseDialog(engine::Scene& scene);

} // namespace content
