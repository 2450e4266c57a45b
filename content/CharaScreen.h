#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasChara;
class GameManager;
class ScrollControllerChara;

namespace content {

// The character screen "CanvasChara", hidden at load: the EXP pool, the
// order button with its label, the step button, the scrolling roster list
// "ScrollView" / "Content" (laid out by its VerticalLayout) and the return.
struct CharaScreen {
    engine::GameObject* canvasChara = nullptr;
    CanvasChara* component = nullptr;
    ScrollControllerChara* list = nullptr;
};

CharaScreen buildCharaScreen(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame);

} // namespace content
