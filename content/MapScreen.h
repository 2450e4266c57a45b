#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasMap;
class GameManager;

namespace content {

// The stage map "CanvasMap" with CanvasMap, hidden at load: "ImageMap" with
// the chapter markers "ImagePos_1" … "ImagePos_5" (the first always lit),
// "TextChapter", the road pieces "ImageRoadTo" and "ImageRoad10" beneath
// the eleven cells "ImageStage_0" … "ImageStage_10" (each with its "Text"),
// and the return button. The battle token is the template "BattleToken".
struct MapScreen {
    engine::GameObject* canvasMap = nullptr;
    CanvasMap* component = nullptr;
};

MapScreen buildMapScreen(engine::Scene& scene, GameManager& gameManager);

} // namespace content
