#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

// The login-bonus card "CanvasLoginBonus", hidden at load: seven day cells
// "ButtonBonus_day1" … "ButtonBonus_day7", each with its "ImageStamp".
struct LoginBonusCard {
    engine::GameObject* canvasLoginBonus = nullptr;
};

LoginBonusCard buildLoginBonusCard(engine::Scene& scene);

} // namespace content
