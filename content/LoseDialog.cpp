/*
 * Builds a fixed message with one button, bound to the component on the same panel; the only
 * reference set is the one to that panel, so no controller is passed in.
 */
#include "content/LoseDialog.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/menus/InfoDialogs.h"

namespace content {

LoseDialog buildLoseDialog(engine::Scene& scene) {
    engine::GameObject& lose = dialog(scene, "CanvasLose");
    engine::GameObject& frame = image(lose, "ImageFrame", {860, 560}, {}, colors::panel);
    text(frame, "TextMessage", {800, 300}, {0, 80}, "ボスに負けてしまった…\nキャラを育てて再挑戦しよう！",
         44);
    auto& component = lose.addComponent<CanvasLose>();
    component.canvasLose = lose;
    onClick(button(frame, "ButtonRtn", {300, 110}, {0, -180}, "戻る"), component, &CanvasLose::ButtonRtn);
    return {&lose};
}

} // namespace content
