#include "content/MainScreen.h"

#include "content/Bind.h"
#include "content/MagicTemplates.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"

namespace content {

namespace {

void buildHeader(engine::GameObject& panel) {
    engine::GameObject& header = image(panel, "ImageHeader", {1080, 180}, {0, 870}, colors::panel);
    engine::GameObject& stage = image(header, "ImageStage", {300, 120}, {-360, 0}, colors::frame);
    addAnimator(text(stage, "TextStage", {280, 100}, {}, "1", 56), {"isNextStage"});
    engine::GameObject& exp = image(header, "ImageExp", {420, 120}, {40, 0}, colors::frame);
    addAnimator(text(exp, "TextExp", {400, 100}, {}, "0", 48), {"isAttackUp"});
    engine::GameObject& ticket = image(header, "ImageTicket", {220, 120}, {400, 0}, colors::frame);
    text(ticket, "TextTicket", {200, 100}, {}, "0", 48);
}

void buildFooter(engine::GameObject& panel, CanvasGame& screen) {
    engine::GameObject& footer = image(panel, "ImageFooter", {1080, 200}, {0, -860}, colors::panel);
    onClick(button(footer, "ButtonGacha", {320, 160}, {-350, 0}, "ガチャ"), screen, &CanvasGame::ButtonGacha);
    onClick(button(footer, "ButtonChara", {320, 160}, {0, 0}, "キャラ"), screen, &CanvasGame::ButtonChara);
    onClick(button(footer, "ButtonItem", {320, 160}, {350, 0}, "アイテム"), screen, &CanvasGame::ButtonItem);
}

// A toggle whose own transparent image takes the taps; its parts only show.
engine::Toggle& toggle(engine::GameObject& panel, std::string name, engine::Vec2 at, std::string label) {
    engine::GameObject& o = rect(panel, std::move(name), {300, 120}, at);
    addImage(o, colors::clear, {}, Taps::Take);
    engine::GameObject& background = image(o, "Background", {90, 90}, {-95, 0}, colors::frame);
    engine::GameObject& check = image(background, "Checkmark", {70, 70}, {}, colors::accent);
    text(o, "Label", {190, 100}, {50, 0}, std::move(label), 36);
    auto& t = o.addComponent<engine::Toggle>();
    t.setGraphic(check.getComponent<engine::Graphic>());
    t.setIsOnWithoutNotify(false);
    return t;
}

void buildToggles(engine::GameObject& panel, CanvasGame& screen) {
    // The boss switch starts off at every load; the player turns it on.
    engine::Toggle& boss = toggle(panel, "ToggleBossBattle", {-330, -680}, "ボス挑戦");
    onValueChanged(boss, screen, &CanvasGame::ToggleBossBattle);
    engine::Toggle& fast = toggle(panel, "ToggleFastBattle", {330, -680}, "高速バトル");
    engine::GameObject& fastObject = fast.gameObject();
    image(fastObject, "ImageBack", {300, 120}, {}, colors::frame).setSiblingIndex(0);
    image(fastObject, "ImageBoss", {60, 60}, {110, 30}, colors::accent);
    // The "needs stage 100" badge.
    image(fastObject, "ImageStage100", {220, 50}, {0, -75}, colors::white, "Images/stage100");
    onValueChanged(fast, screen, &CanvasGame::ToggleFastBattle);
}

// A column at the right under the header, beneath the idle warning.
void buildMenuButtons(engine::GameObject& panel, CanvasGame& screen) {
    struct Menu {
        const char* name;
        const char* label;
        void (CanvasGame::*handler)();
    };
    float y = 560;
    for (Menu menu : {Menu{"ButtonJisseki", "実績", &CanvasGame::ButtonJisseki},
                      Menu{"ButtonMap", "マップ", &CanvasGame::ButtonMap},
                      Menu{"ButtonConfig", "設定", &CanvasGame::ButtonConfig}}) {
        onClick(button(panel, menu.name, {150, 100}, {455, y}, menu.label), screen, menu.handler);
        y -= 120;
    }
}

void buildHiddenControls(engine::GameObject& panel, CanvasGame& screen) {
    for (const char* name :
         {"ButtonTestStage", "ButtonTestLevel", "ButtonTestLevelTavuni", "ButtonHouchiExp"})
        button(panel, name, {200, 80}, {-400, 500}, name).gameObject().setActive(false);
    // Outside the congratulation's rect, so both can be seen.
    engine::Button& ok = button(panel, "ButtonMaxStageOk", {300, 120}, {0, -260}, "OK");
    onClick(ok, screen, &CanvasGame::ButtonMaxStageOk);
    ok.gameObject().setActive(false);
    buildMenuButtons(panel, screen);
    engine::GameObject& warn = image(panel, "PanelWarnExp", {900, 300}, {0, 200}, colors::panel);
    text(warn, "TextWarn", {860, 160}, {0, 50}, "1時間以上操作がありません。", 40);
    onClick(button(warn, "ButtonWarnExp", {260, 100}, {0, -90}, "OK"), screen, &CanvasGame::ButtonWarnExp);
    warn.setActive(false);
}

void setTemplates(CanvasGame& screen) {
    screen.popupMagicDamagePrefab = popupMagicDamageTemplate(PopupLook::Plain);
    screen.popupMagicDamagePrefab2 = popupMagicDamageTemplate(PopupLook::Large);
    screen.effectAuraPrefab = effectAuraTemplate();
    screen.effectTabPrefab = effectTabTemplate();
    screen.effectExplodePrefab = effectExplodeTemplate();
    screen.popupTotalMagicDamagePrefab = popupTotalMagicDamageTemplate();
}

} // namespace

MainScreen buildMainScreen(engine::Scene& scene, GameManager& gameManager) {
    MainScreen out;
    engine::GameObject& canvas = engine::createCanvas(scene, "CanvasGame");
    out.canvasGame = &canvas;
    CanvasGame& screen = canvas.addComponent<CanvasGame>();
    out.component = &screen;
    engine::GameObject& panel = stretched(canvas, "PanelGame");
    out.panelGame = &panel;
    addImage(stretched(panel, "ImageBack"), colors::white, "Images/back_plain");
    out.canvasField = &stretched(panel, "PanelField");
    // The field's tap button: above the field, beneath every other control.
    engine::GameObject& tapButton = stretched(panel, "ClickInvisibleScreen");
    addImage(tapButton, colors::clear, {}, Taps::Take);
    onClick(tapButton.addComponent<engine::Button>(), screen, &CanvasGame::ClickInvisibleScreen);
    buildHeader(panel);
    out.textRemaining = &text(panel, "TextRemaining", {600, 80}, {0, 740}, "", 48, Backdrop::Field);
    out.textLabelAttack =
        &text(panel, "TextLabelAttack", {300, 60}, {-300, 660}, "攻撃力UP", 34, Backdrop::Field);
    out.textAttackTimeElapsed =
        &text(panel, "TextAttackTimeElapsed", {200, 60}, {-80, 660}, "00:00", 34, Backdrop::Field);
    out.textLabelExp = &text(panel, "TextLabelExp", {300, 60}, {-300, 600}, "経験値UP", 34, Backdrop::Field);
    out.textExpTimeElapsed =
        &text(panel, "TextExpTimeElapsed", {200, 60}, {-80, 600}, "00:00", 34, Backdrop::Field);
    buildFooter(panel, screen);
    buildToggles(panel, screen);
    engine::GameObject& medal =
        image(panel, "ImageBossMedal", {160, 160}, {420, 700}, colors::accent, "Images/medal");
    addAnimator(text(medal, "Text", {140, 80}, {0, -20}, "1", 44), {"isNextStage"});
    buildHiddenControls(panel, screen);

    screen.gameManager = gameManager;
    screen.canvasGame = canvas;
    screen.canvasField = *out.canvasField;
    screen.sound_MagicShot = engine::AudioClips::of(scene.engine()).get("sound_MagicShot");
    setTemplates(screen);
    return out;
}

} // namespace content
