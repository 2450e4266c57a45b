#include "content/MainScreen.h"

#include "content/Bind.h"
#include "content/MagicTemplates.h"
#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/battle/CanvasGame.h"
#include "game/battle/GameManager.h"
#include "game/services/SNSCtrl.h"

namespace content {

namespace {

// The screen's top strip is the banner advert's, drawn over the scene; the
// header and what hangs below it start under it.
constexpr float kTop = engine::Screen::height / 2 - engine::kBannerStripHeight;

// Each frame's art names its number with a label or an icon at its left;
// the number fills the rest.
void buildHeader(engine::GameObject& panel) {
    engine::GameObject& header = image(panel, "ImageHeader", {1080, 180}, {0, kTop - 90}, colors::panel);
    engine::GameObject& stage =
        image(header, "ImageStage", {300, 120}, {-360, 0}, colors::white, "Images/UI/header_stage");
    addAnimator(text(stage, "TextStage", {170, 100}, {65, 0}, "1", 56), {"isNextStage"});
    engine::GameObject& exp =
        image(header, "ImageExp", {420, 120}, {40, 0}, colors::white, "Images/UI/header_exp");
    addAnimator(text(exp, "TextExp", {320, 100}, {40, 0}, "0", 48), {"isAttackUp"});
    engine::GameObject& ticket =
        image(header, "ImageTicket", {240, 120}, {400, 0}, colors::white, "Images/UI/header_ticket");
    text(ticket, "TextTicket", {150, 100}, {40, 0}, "0", 48);
}

// The tutorial places its hints from each footer button's pivot at fixed
// offsets: its hand 150 to the left and 190 above, its box further up. So
// each pivot sits below the button's face (under the screen's bottom edge)
// and towards its right, where the hand lands on the button's upper part
// and the box stays on the screen.
void buildFooter(engine::GameObject& panel, CanvasGame& screen) {
    struct Opener {
        const char* name;
        const char* label;
        float x;      // centre of the face
        float pivotX; // across the face; sixteenths, so the hints' places stay exact
        void (CanvasGame::*handler)();
    };
    engine::GameObject& footer = image(panel, "ImageFooter", {1080, 215}, {0, -852.5f}, colors::panel);
    for (Opener o : {Opener{"ButtonGacha", "ガチャ", -330, 0.8125f, &CanvasGame::ButtonGacha},
                     Opener{"ButtonChara", "キャラ", 0, 0.625f, &CanvasGame::ButtonChara},
                     Opener{"ButtonItem", "アイテム", 330, 0.625f, &CanvasGame::ButtonItem}}) {
        engine::Button& b = button(footer, o.name, {300, 200}, {o.x, 7.5f}, o.label);
        keepRectMovePivot(b.gameObject(), {o.pivotX, -0.125f});
        // The label keeps to the lower part, clear of a hand pointing at the upper.
        engine::GameObject& label = *b.gameObject().find("Text");
        label.getComponent<engine::Text>()->setAlignment(engine::TextAnchor::LowerCenter);
        label.setAnchoredPosition({0, 30});
        onClick(b, screen, o.handler);
    }
}

// A toggle whose own transparent image takes the taps; its parts only show,
// by their sprites: the fast-battle look tints them all white or half
// see-through, so colours of their own would be lost.
engine::Toggle& toggle(engine::GameObject& panel, std::string name, engine::Vec2 at, std::string label) {
    engine::GameObject& o = rect(panel, std::move(name), {300, 110}, at);
    addImage(o, colors::clear, {}, Taps::Take);
    image(o, "ImageBack", {300, 110}, {}, colors::white, "Images/UI/toggle_back");
    engine::GameObject& background =
        image(o, "Background", {76, 76}, {-102, 0}, colors::white, "Images/UI/check_box");
    engine::GameObject& check =
        image(background, "Checkmark", {64, 64}, {}, colors::white, "Images/UI/check");
    text(o, "Label", {200, 100}, {40, 0}, std::move(label), 36, Backdrop::Field);
    auto& t = o.addComponent<engine::Toggle>();
    t.setGraphic(check.getComponent<engine::Graphic>());
    t.setIsOnWithoutNotify(false);
    return t;
}

// The boss hint's hand points 50 right of the boss switch's centre and 10
// below it, on its label.
void buildToggles(engine::GameObject& panel, CanvasGame& screen) {
    // The boss switch starts off at every load; the player turns it on.
    engine::Toggle& boss = toggle(panel, "ToggleBossBattle", {-330, -690}, "ボス挑戦");
    onValueChanged(boss, screen, &CanvasGame::ToggleBossBattle);
    engine::Toggle& fast = toggle(panel, "ToggleFastBattle", {330, -690}, "高速バトル");
    engine::GameObject& fastObject = fast.gameObject();
    // Over the top right corner, clear of the label's last character.
    image(fastObject, "ImageBoss", {56, 56}, {128, 52}, colors::white, "Images/UI/boss_icon");
    // The "needs stage 100" badge, above the switch so the label stays readable.
    image(fastObject, "ImageStage100", {220, 50}, {-30, 80}, colors::white, "Images/stage100");
    onValueChanged(fast, screen, &CanvasGame::ToggleFastBattle);
}

// A column at the right under the header, beneath the idle warning.
void buildMenuButtons(engine::GameObject& panel, CanvasGame& screen) {
    struct Menu {
        const char* name;
        const char* label;
        void (CanvasGame::*handler)();
    };
    float y = kTop - 400;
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

MainScreen buildMainScreen(engine::Scene& scene, GameManager& gameManager, SNSCtrl& share) {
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
    out.textRemaining = &text(panel, "TextRemaining", {600, 80}, {0, kTop - 220}, "", 48, Backdrop::Field);
    out.textLabelAttack =
        &text(panel, "TextLabelAttack", {300, 60}, {-300, kTop - 300}, "攻撃力UP", 34, Backdrop::Field);
    out.textAttackTimeElapsed =
        &text(panel, "TextAttackTimeElapsed", {200, 60}, {-80, kTop - 300}, "00:00", 34, Backdrop::Field);
    out.textLabelExp =
        &text(panel, "TextLabelExp", {300, 60}, {-300, kTop - 360}, "経験値UP", 34, Backdrop::Field);
    out.textExpTimeElapsed =
        &text(panel, "TextExpTimeElapsed", {200, 60}, {-80, kTop - 360}, "00:00", 34, Backdrop::Field);
    buildFooter(panel, screen);
    buildToggles(panel, screen);
    engine::GameObject& medal =
        image(panel, "ImageBossMedal", {160, 160}, {420, kTop - 260}, colors::accent, "Images/medal");
    addAnimator(text(medal, "Text", {140, 80}, {0, -20}, "1", 44), {"isNextStage"});
    buildHiddenControls(panel, screen);
    onClick(button(panel, "TweetMainScreen", {150, 100}, {-455, kTop - 520}, "シェア"), share,
            &SNSCtrl::TweetMainScreen);

    screen.gameManager = gameManager;
    screen.canvasGame = canvas;
    screen.canvasField = *out.canvasField;
    screen.sound_MagicShot = engine::AudioClips::of(scene.engine()).get("sound_MagicShot");
    setTemplates(screen);
    return out;
}

} // namespace content
