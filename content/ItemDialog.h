#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CanvasItem;
class GameManager;

namespace content {

// The item dialog "CanvasItem" with CanvasItem, hidden at load: under
// "ImageFrame" one frame per item ("ImageAttackFrame", "ImageExpFrame")
// with its stock, queue, time and its plus and minus buttons (press and
// release bound, never click, or a tap would move two); the use button
// "ButtonUseItem" straight under the panel, and "ButtonCancel".
struct ItemDialog {
    engine::GameObject* canvasItem = nullptr;
    CanvasItem* component = nullptr;
};

ItemDialog buildItemDialog(engine::Scene& scene, GameManager& gameManager);

} // namespace content
