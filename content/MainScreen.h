#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasGame;

namespace content {

// What the controller and the other screens are given of the main screen.
struct MainScreen {
    engine::GameObject* canvasGame = nullptr; // carries CanvasGame
    engine::GameObject* panelGame = nullptr;
    engine::GameObject* field = nullptr; // "PanelField"
    engine::GameObject* textRemaining = nullptr;
    engine::GameObject* textLabelAttack = nullptr;
    engine::GameObject* textAttackTimeElapsed = nullptr;
    engine::GameObject* textLabelExp = nullptr;
    engine::GameObject* textExpTimeElapsed = nullptr;
    CanvasGame* component = nullptr;
};

// The main canvas with "PanelGame": background, field, the field's tap
// button, header, footer, toggles, medal and the hidden buttons and panels.
MainScreen buildMainScreen(engine::Scene& scene);

} // namespace content
