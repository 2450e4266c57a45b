#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasGacha;
class GameManager;
class SNSCtrl;

namespace content {

// The gacha screen, the panel "CanvasGacha" itself, hidden at load. Its
// children: [0] the background, [1] "ImageFrame" with the ticket count, the
// gacha machine "ImageGacha", the two draw buttons, the flavour panel
// "ImageFlaverPanel" with its sliders, the return button and, over all of
// them, the button guard "ImageBtnGuard". Nothing follows "ImageFrame", so
// the result's pieces placed at sibling 2 lie above it and beneath the
// count panel, the touch layer and the share button that go last.
struct GachaScreen {
    engine::GameObject* canvasGacha = nullptr;
    CanvasGacha* component = nullptr;
};

GachaScreen buildGachaScreen(engine::Scene& scene, GameManager& gameManager, engine::GameObject& canvasGame,
                             SNSCtrl& share);

} // namespace content
