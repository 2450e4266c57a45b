#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The dialogs and overlays the controller only shows and hides. Each is a
// full-screen canvas, hidden at load, whose backdrop keeps taps from the
// main screen beneath.
struct Overlays {
    engine::GameObject* canvasLose = nullptr;
    engine::GameObject* canvasTutorial = nullptr;
    engine::GameObject* canvasLoginBonus = nullptr;
    engine::GameObject* canvasHouchiExp = nullptr;
};

Overlays buildOverlays(engine::Scene& scene);
// Drawn above everything, the title included, since a start that fails
// leaves the title up.
engine::GameObject& buildErrorScreen(engine::Scene& scene);
// The title panel with CanvasTitle; shown at load.
engine::GameObject& buildTitle(engine::Scene& scene, engine::GameObject& gameManager,
                               engine::GameObject& canvasGame);

} // namespace content
