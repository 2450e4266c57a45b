#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasHouchiExp;
class GameManager;

namespace content {

// The idle-EXP dialog "CanvasHouchiExp" with CanvasHouchiExp, hidden at
// load: its "ImageFrame" holds the elapsed time, the amount, the message and
// the three buttons that the controller and the rewarded video show and hide.
struct HouchiExpDialog {
    engine::GameObject* canvasHouchiExp = nullptr;
    CanvasHouchiExp* component = nullptr;
};

HouchiExpDialog buildHouchiExpDialog(engine::Scene& scene, GameManager& gameManager);

} // namespace content
