#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasGame;
class GameManager;
class SNSCtrl;

namespace content {

// What the controller and the other screens are given of the main screen.
struct MainScreen {
    engine::GameObject* canvasGame = nullptr; // carries CanvasGame
    engine::GameObject* panelGame = nullptr;
    engine::GameObject* canvasField = nullptr; // "PanelField"
    engine::GameObject* textRemaining = nullptr;
    engine::GameObject* textLabelAttack = nullptr;
    engine::GameObject* textAttackTimeElapsed = nullptr;
    engine::GameObject* textLabelExp = nullptr;
    engine::GameObject* textExpTimeElapsed = nullptr;
    CanvasGame* component = nullptr;
};

// The main canvas "CanvasGame" with "PanelGame": background, field, the
// field's tap button, header, footer, toggles, medal, the menu buttons and
// the hidden buttons and panels, every control bound to CanvasGame but the
// share button, which is bound to the share controller. The
// screens it opens and the tutorial overlay are given to CanvasGame by the
// scene once they are built.
MainScreen buildMainScreen(engine::Scene& scene, GameManager& gameManager, SNSCtrl& share);

} // namespace content
