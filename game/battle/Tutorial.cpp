// The first start's tutorial: the overview card set up by Init, then one
// hint each before the first boss, the gacha, the character screen and the
// items. It lives in memory only; a later start never shows it.
#include "engine/core/Scene.h"
#include "engine/services/PrefStore.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/StoredValues.h"

#include <string_view>

namespace {

using Tutorial = GameManager::Tutorial;

struct Hint {
    Tutorial pre;            // the step that shows it
    Tutorial post;           // the step once it is up
    std::string_view parent; // under panelGame; empty for panelGame itself
    engine::Vec2 box;
    engine::Vec2 size;
    std::string_view text;
    engine::Vec2 hand;
};

constexpr Hint kHints[] = {
    {Tutorial::PreBoss,
     Tutorial::PostBoss,
     "",
     {-200, -550},
     {500, 170},
     "ザコを倒すと\nボスに挑戦できます。",
     {-280, -700}},
    {Tutorial::PreGacha,
     Tutorial::PostGacha,
     "ImageFooter/ButtonGacha",
     {50, 400},
     {620, 170},
     "チケットでガチャを回し、\nキャラをゲットできます。",
     {-150, 190}},
    {Tutorial::PreChara,
     Tutorial::PostChara,
     "ImageFooter/ButtonChara",
     {200, 330},
     {570, 170},
     "経験値で\nキャラをレベルアップ！",
     {-150, 190}},
    {Tutorial::PreItem,
     Tutorial::PostItem,
     "ImageFooter/ButtonItem",
     {-130, 400},
     {550, 170},
     "ゲットしたアイテムを\n使用できます。",
     {-150, 190}},
};

const Hint* hintShownAt(Tutorial step) {
    for (const Hint& hint : kHints)
        if (hint.pre == step)
            return &hint;
    return nullptr;
}

engine::GameObject& newMsgBox(const engine::TemplateRef& prefab, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size, std::string_view text) {
    engine::GameObject& box = parent.scene().instantiate(prefab, &parent);
    box.setLocalPosition({at.x, at.y, 0});
    box.setSizeDelta(size);
    scene::setText(scene::child(box, "Text"), text);
    return box;
}

} // namespace

void GameManager::setUpTutorial() {
    if (StoredValues::store().getInt(KEY_STARTUP_CNT, 0) != 1)
        return;
    stageEnemyCnt = 5;
    engine::GameObject& overlay = scene::deref(canvasTutorial, "canvasTutorial");
    overlay.setActive(true);
    engine::GameObject& card = scene::child(overlay, "ImageTutorialScreen");
    // Both boxes stay for good and hide with the overlay.
    imageMsgBox = newMsgBox(imageMsgBoxPrefab, card, {0, 20}, {700, 200},
                            "自動で敵に攻撃をします。\nボスを倒して次のステージへ。");
    tutorialFlg = Tutorial::Overview;
    imageMsgBox = newMsgBox(imageMsgBoxPrefab, card, {-100, -500}, {700, 300},
                            "画面をタッチすると\n魔力攻撃が発動！\nアイテムゲットのチャンス！");
}

void GameManager::passTutorial(Tutorial from, Tutorial to) {
    if (startupCnt == 1 && tutorialFlg == from)
        tutorialFlg = to;
}

// Step 1 of the frame. The boss hint waits for the stage's ordinary
// monsters; the others show as soon as their step is reached.
void GameManager::stepTutorial() {
    const Hint* hint = hintShownAt(tutorialFlg);
    if (!hint || (hint->pre == Tutorial::PreBoss && defeatCnt < stageEnemyCnt))
        return;
    engine::GameObject& parent = hint->parent.empty() ? panel() : scene::child(panel(), hint->parent);
    imageMsgBox = newMsgBox(imageMsgBoxPrefab, parent, hint->box, hint->size, hint->text);
    engine::GameObject& anchor = scene().createObject("HandBase", &parent);
    anchor.setLocalPosition({hint->hand.x, hint->hand.y, 0});
    handBase = anchor;
    scene().instantiate(imageHandPrefab, &anchor);
    tutorialFlg = hint->post;
}
