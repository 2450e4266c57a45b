#include "content/HouchiExpDialog.h"

#include "content/Widgets.h"

namespace content {

HouchiExpDialog buildHouchiExpDialog(engine::Scene& scene) {
    engine::GameObject& dialogObject = dialog(scene, "CanvasHouchiExp");
    engine::GameObject& frame = image(dialogObject, "ImageFrame", {900, 800}, {}, colors::panel);
    text(frame, "TextElapsedTime", {840, 80}, {0, 280}, "", 40);
    engine::GameObject& exp = image(frame, "ImageExp", {600, 120}, {0, 140}, colors::frame);
    text(exp, "TextExp", {580, 100}, {}, "0", 52);
    text(frame, "TextMessage", {840, 120}, {0, 0}, "", 38);
    button(frame, "ButtonRtn", {300, 110}, {-180, -250}, "受け取る");
    button(frame, "ButtonReward", {300, 110}, {180, -250}, "動画で２倍");
    button(frame, "ButtonConfirm", {300, 110}, {0, -250}, "OK").gameObject().setActive(false);
    return {&dialogObject};
}

} // namespace content
