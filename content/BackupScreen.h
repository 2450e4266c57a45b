#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasBackup;
class GameManager;

namespace content {

// The backup screen "CanvasBackup", hidden at load. Its "ImageMsgBox"
// holds "InputFieldId", "InputFieldPw", the message "TextMessage",
// "ButtonCreateId" and "ButtonResetPW", and "ButtonOK" and "ButtonCancel".
// The account-creation and reset panels are given to the component once
// they are built.
struct BackupScreen {
    engine::GameObject* canvasBackup = nullptr;
    CanvasBackup* component = nullptr;
};

BackupScreen buildBackupScreen(engine::Scene& scene, GameManager& gameManager,
                               engine::GameObject& firebaseConnector);

} // namespace content
