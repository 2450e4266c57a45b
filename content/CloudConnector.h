#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class FirebaseConnector;
class GameManager;

namespace content {

// The cloud connector's object "FirebaseConnector": active for the whole
// scene (it hosts the line-up's rebuild after a restore), with no debug
// line.
struct CloudConnector {
    engine::GameObject* object = nullptr;
    FirebaseConnector* component = nullptr;
};

CloudConnector buildCloudConnector(engine::Scene& scene, GameManager& gameManager);

} // namespace content
