#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasConfig;
class GameManager;

namespace content {

// The settings "CanvasConfig", hidden at load: "ImageFrame" with the music
// and sound-effect sliders "SliderBGM" and "SliderSE" (decibels, 0 in the
// scene), the version text and the buttons named after their handlers. The
// panels its buttons open are given to the component once they are built.
struct ConfigScreen {
    engine::GameObject* canvasConfig = nullptr;
    CanvasConfig* component = nullptr;
};

// canvasGame carries CanvasGame, whose magic-shot clip is the effects sample.
ConfigScreen buildConfigScreen(engine::Scene& scene, GameManager& gameManager,
                               engine::GameObject& canvasGame);

} // namespace content
