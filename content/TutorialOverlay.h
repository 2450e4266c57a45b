#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasGame;

namespace content {

// The first start's overlay "CanvasTutorial", hidden at load: the card
// "ImageTutorialScreen" that holds the overview boxes, and beneath it the
// full-screen button that closes it (CanvasGame.ClickTutorialScreen).
struct TutorialOverlay {
    engine::GameObject* canvasTutorial = nullptr;
};

TutorialOverlay buildTutorialOverlay(engine::Scene& scene, CanvasGame& canvasGame);

} // namespace content
