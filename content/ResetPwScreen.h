#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasResetPw;
class GameManager;

namespace content {

// The password reset "CanvasResetPw", hidden at load and drawn over the
// backup screen. Its "ImageMsgBox" holds "InputFieldId", the message
// "TextMessage", "ButtonReset" and "ButtonCancel".
struct ResetPwScreen {
    engine::GameObject* canvasResetPW = nullptr;
    CanvasResetPw* component = nullptr;
};

ResetPwScreen buildResetPwScreen(engine::Scene& scene, GameManager& gameManager,
                                 engine::GameObject& firebaseConnector, engine::GameObject& canvasBackup);

} // namespace content
