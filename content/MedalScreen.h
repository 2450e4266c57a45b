#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasJisseki;
class GameManager;
class ScrollControllerJisseki;

namespace content {

// The medal panel "CanvasJisseki" with CanvasJisseki, hidden at load: the
// board "ImageBoard" with its three counts, the list "ScrollView" /
// "Content" that carries ScrollControllerJisseki and stacks its rows (the
// template "NodeJisseki": "Text", "ImageMedal", "ImageClear"), and the
// return button.
struct MedalScreen {
    engine::GameObject* canvasJisseki = nullptr;
    CanvasJisseki* component = nullptr;
    ScrollControllerJisseki* list = nullptr;
};

MedalScreen buildMedalScreen(engine::Scene& scene, GameManager& gameManager);

} // namespace content
