#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The error screen "CanvasError", hidden at load; the controller shows it
// when its frame fails. Drawn above everything, the title included, since a
// start that fails leaves the title up.
struct ErrorScreen {
    engine::GameObject* canvasError = nullptr;
};

ErrorScreen buildErrorScreen(engine::Scene& scene);

} // namespace content
