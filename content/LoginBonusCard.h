#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasLoginBonus;
class GameManager;

namespace content {

// The login-bonus card "CanvasLoginBonus" with CanvasLoginBonus, hidden at
// load so that its start waits for the first showing: the frame with the
// seven day cells "ButtonBonus_day1" … "ButtonBonus_day7" (each with its
// see-through "ImageStamp" and its reward), the hidden "ImageTavuni", and
// above all the hidden full-screen "ImageInvisibleScreen" that closes it.
struct LoginBonusCard {
    engine::GameObject* canvasLoginBonus = nullptr;
    CanvasLoginBonus* component = nullptr;
};

LoginBonusCard buildLoginBonusCard(engine::Scene& scene, GameManager& gameManager);

} // namespace content
