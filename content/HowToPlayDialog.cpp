/*
 * Fills one page of text and leaves the building to the infoDialog template, which deduces its
 * component type from the member pointer passed in.
 */
#include "content/HowToPlayDialog.h"

#include "content/InfoDialog.h"
#include "game/menus/InfoDialogs.h"

namespace content {

HowToPlayDialog buildHowToPlayDialog(engine::Scene& scene) {
    // The height of 1300 gives a body 900 high, the title at y 550 and the button at -560.
    const InfoPage page{1300, "遊び方", "TextHowToPlay",
                        "キャラたちは自動でモンスターと戦います。\n"
                        "ザコを倒して「ボス挑戦」をオンにすると\n"
                        "ボスが現れ、倒せば次のステージへ。\n\n"
                        "画面をタッチすると魔力攻撃！\n"
                        "アイテムを落とすことがあります。\n\n"
                        "チケットでガチャを回してキャラを集め、\n"
                        "経験値でレベルアップしましょう。\n"
                        "アイテムで攻撃力や経験値がアップします。\n\n"
                        "アプリを閉じている間も経験値がたまります。",
                        38};
    return {&infoDialog(scene, "CanvasHowToPlay", page, &CanvasHowToPlay::canvasHowToPlay)};
}

} // namespace content
