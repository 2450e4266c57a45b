#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class SNSCtrl;

namespace content {

// "SNSCtrl", active at load: its share steps run on it. The main screen's
// share button and the gacha result's are bound to it.
struct ShareController {
    engine::GameObject* object = nullptr;
    SNSCtrl* component = nullptr;
};

ShareController buildShareController(engine::Scene& scene);

} // namespace content
