#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasTitle;

namespace content {

// The title panel "CanvasTitle", shown at load: the title animation with
// its skip button, and the start button bound to CanvasTitle.ButtonStart.
struct TitleScreen {
    engine::GameObject* canvasTitle = nullptr;
    CanvasTitle* component = nullptr;
};

// gameManager: the controller's object, whose audio sources the title takes.
TitleScreen buildTitleScreen(engine::Scene& scene, engine::GameObject& gameManager,
                             engine::GameObject& canvasGame);

} // namespace content
