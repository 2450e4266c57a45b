/*
 * Builds the dialog in one pass: panel, component, frame with its texts and buttons, and last the
 * references. The component is added before the buttons because each click is bound to one of its
 * methods. The texts get only starting values here, an empty time and an amount of "0".
 */
#include "content/HouchiExpDialog.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasHouchiExp.h"

namespace content {

HouchiExpDialog buildHouchiExpDialog(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& dialogObject = dialog(scene, "CanvasHouchiExp");
    auto& component = dialogObject.addComponent<CanvasHouchiExp>();
    engine::GameObject& frame = image(dialogObject, "ImageFrame", {900, 800}, {}, colors::panel);
    text(frame, "TextElapsedTime", {840, 80}, {0, 280}, "", 40);
    engine::GameObject& exp = image(frame, "ImageExp", {600, 120}, {0, 140}, colors::frame);
    text(exp, "TextExp", {580, 100}, {}, "0", 52);
    text(frame, "TextMessage", {840, 120}, {0, 0}, "留守の間に経験値を獲得しました！", 38);
    onClick(button(frame, "ButtonRtn", {300, 110}, {-180, -250}, "受け取る"), component,
            &CanvasHouchiExp::ButtonRtn);
    onClick(button(frame, "ButtonReward", {300, 110}, {180, -250}, "動画で２倍"), component,
            &CanvasHouchiExp::ButtonReward);
    engine::Button& confirm = button(frame, "ButtonConfirm", {300, 110}, {0, -250}, "OK");
    onClick(confirm, component, &CanvasHouchiExp::ButtonConfirm);
    // Centred at x 0 and 300 wide, it spans -150 to 150 and overlaps both neighbours, which reach
    // in to -30 and 30, so it starts hidden.
    confirm.gameObject().setActive(false);

    component.gameManager = gameManager;
    component.canvasHouchiExp = dialogObject;
    return {&dialogObject, &component};
}

} // namespace content
