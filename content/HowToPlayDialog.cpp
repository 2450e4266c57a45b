#include "content/HowToPlayDialog.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/menus/InfoDialogs.h"

namespace content {

HowToPlayDialog buildHowToPlayDialog(engine::Scene& scene) {
    engine::GameObject& panel = dialog(scene, "CanvasHowToPlay");
    engine::GameObject& frame =
        image(panel, "ImageFrame", {960, 1300}, {}, colors::panel, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, 550}, "遊び方", 56);
    text(frame, "TextHowToPlay", {880, 900}, {0, 40},
         "キャラたちは自動でモンスターと戦います。\n"
         "ザコを倒して「ボス挑戦」をオンにすると\n"
         "ボスが現れ、倒せば次のステージへ。\n\n"
         "画面をタッチすると魔力攻撃！\n"
         "アイテムを落とすことがあります。\n\n"
         "チケットでガチャを回してキャラを集め、\n"
         "経験値でレベルアップしましょう。\n"
         "アイテムで攻撃力や経験値がアップします。\n\n"
         "アプリを閉じている間も経験値がたまります。",
         38);
    auto& component = panel.addComponent<CanvasHowToPlay>();
    component.canvasHowToPlay = panel;
    onClick(button(frame, "ButtonRtn", {300, 110}, {0, -560}, "戻る"), component,
            &CanvasHowToPlay::ButtonRtn);
    return {&panel};
}

} // namespace content
