#pragma once

#include "content/RestoreScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasRestoreConfirm;
class GameManager;

namespace content {

// The restore confirmation "CanvasRestoreConfirm", hidden at load and
// drawn over the restore screen: its "ImageMsgBox" holds the question
// "TextMessage", "ButtonYes" and "ButtonNo". It clears the restore
// screen's input fields after a restore.
struct RestoreConfirmDialog {
    engine::GameObject* canvasRestoreConfirm = nullptr;
    CanvasRestoreConfirm* component = nullptr;
};

RestoreConfirmDialog buildRestoreConfirmDialog(engine::Scene& scene, GameManager& gameManager,
                                               engine::GameObject& firebaseConnector,
                                               const RestoreScreen& restore);

} // namespace content
