#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameManager;

namespace content {

// The game controller's object "GameManager": the controller with its
// templates and clips, and the three shared audio sources (music, effects,
// gacha sounds, in the order Init and the title take them). Its references
// to the screens are given by the scene once they are built.
struct Controller {
    engine::GameObject* object = nullptr;
    GameManager* gameManager = nullptr;
};

Controller buildController(engine::Scene& scene);

} // namespace content
