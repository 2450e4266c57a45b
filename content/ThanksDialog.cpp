#include "content/ThanksDialog.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/menus/InfoDialogs.h"

namespace content {

ThanksDialog buildThanksDialog(engine::Scene& scene) {
    engine::GameObject& panel = dialog(scene, "CanvasThanks");
    engine::GameObject& frame =
        image(panel, "ImageFrame", {960, 1000}, {}, colors::panel, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, 400}, "Special Thanks", 56);
    text(frame, "TextThanks", {880, 560}, {0, 40},
         "遊んでくださっている皆さま\n"
         "絵と音を作ってくださった皆さま\n"
         "テストに協力してくださった皆さま\n\n"
         "本当にありがとうございます！",
         40);
    auto& component = panel.addComponent<CanvasThanks>();
    component.canvasThanks = panel;
    onClick(button(frame, "ButtonRtn", {300, 110}, {0, -410}, "戻る"), component, &CanvasThanks::ButtonRtn);
    return {&panel};
}

} // namespace content
