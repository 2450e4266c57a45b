#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// "CanvasHowToPlay" with CanvasHowToPlay, hidden at load: a few lines on
// how the game is played, opened from the settings.
struct HowToPlayDialog {
    engine::GameObject* canvasHowToPlay = nullptr;
};

HowToPlayDialog buildHowToPlayDialog(engine::Scene& scene);

} // namespace content
