#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasCreateId;
class GameManager;

namespace content {

// Account creation "CanvasCreateId", hidden at load and drawn over the
// backup screen. Its "ImageMsgBox" holds "InputFieldId", "InputFieldPw",
// the message "TextMessage" (the input tests' messages too), "ButtonYes"
// and "ButtonNo".
struct CreateIdScreen {
    engine::GameObject* canvasCreateId = nullptr;
    CanvasCreateId* component = nullptr;
};

CreateIdScreen buildCreateIdScreen(engine::Scene& scene, GameManager& gameManager,
                                   engine::GameObject& firebaseConnector, engine::GameObject& canvasBackup);

} // namespace content
