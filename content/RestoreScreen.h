#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"

class CanvasRestore;
class GameManager;

namespace content {

// The restore screen "CanvasRestore", hidden at load. Its "ImageMsgBox"
// holds "InputFieldId", "InputFieldPw", the message "TextMessage", and
// "ButtonOK" and the back button "ButtonCancel" ("戻る"). The confirmation
// is given to the component once it is built.
struct RestoreScreen {
    engine::GameObject* canvasRestore = nullptr;
    CanvasRestore* component = nullptr;
    engine::InputField* inputFieldId = nullptr;
    engine::InputField* inputFieldPw = nullptr;
};

RestoreScreen buildRestoreScreen(engine::Scene& scene, GameManager& gameManager,
                                 engine::GameObject& firebaseConnector);

} // namespace content
