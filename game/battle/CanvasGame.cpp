#include "game/battle/CanvasGame.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CharaOrder.h"
#include "game/battle/GameManager.h"
#include "game/battle/OpenedScreens.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"
#include "game/data/CmnChara.h"
#include "game/data/StoredValues.h"

#include <string_view>

using Common::CmnChara;

namespace {

// Screens not yet in the scene leave their reference empty; opening one
// then shows nothing.
void show(const engine::Handle<engine::GameObject>& screen) {
    if (engine::GameObject* o = screen.get())
        o->setActive(true);
}

} // namespace

void CanvasGame::update() { timeElapsed += static_cast<float>(engine().time().frameTime); }

engine::GameObject& CanvasGame::panelGame() const {
    return scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame");
}

GameManager& CanvasGame::controller() const { return scene::deref(gameManager, "gameManager"); }

// On the first start, opening a screen takes down the tutorial hint.
void CanvasGame::removeHint() {
    if (GameManager* gm = gameManager.get(); gm && gm->startupCnt == 1)
        gm->DeleteMsgBox();
}

// The screens opened here play under quieter music and their returns
// restore it. A screen not in the scene has no return, so the music stays.
void CanvasGame::duckMusicFor(const engine::Handle<engine::GameObject>& screen) {
    if (screen)
        SharedAudio::duckMusic(engine());
}

void CanvasGame::ButtonChara() {
    engine::logDebug("Chara Button click!");
    removeHint();
    duckMusicFor(canvasChara);
    show(canvasChara);
    engine::GameObject* chara = canvasChara.get();
    if (!chara)
        return;
    // Any other stored order leaves the button, the label and the list as they were.
    if (const CharaOrderLook* look = storedCharaOrderLook()) {
        scene::setSprite(scene::child(*chara, "ButtonOrder"), look->buttonSprite);
        scene::setText(scene::child(*chara, "TextOrder"), look->label);
        scene::component<ScrollControllerCharaBase>(scene::child(*chara, "ScrollView/Content"),
                                                    "ScrollControllerChara")
            .createScroll(look->order);
    }
}

void CanvasGame::ButtonGacha() {
    engine::logDebug("Gacha Button click!");
    removeHint();
    engine::GameObject* gacha = canvasGacha.get();
    if (gacha) {
        auto& tickets = scene::component<CanvasGachaBase>(*gacha, "CanvasGacha");
        tickets.dispTicket();
        tickets.procTicketButtonDisp();
    }
    duckMusicFor(canvasGacha);
    if (gacha)
        scene::child(*gacha, "ImageFrame/ImageFlaverPanel")
            .setActive(controller().dicCharaEntity.size() >= 20);
    show(canvasGacha);
}

void CanvasGame::ButtonItem() {
    removeHint();
    if (engine::GameObject* item = canvasItem.get()) {
        auto& dialog = scene::component<CanvasItemBase>(*item, "CanvasItem");
        dialog.releaseHeldButtons();
        scene::component<engine::Button>(scene::child(*item, "ButtonUseItem"), "Button")
            .setInteractable(false);
        dialog.DispItemAttackCnt();
        scene::setText(scene::deref(dialog.textUseAttackCnt, "textUseAttackCnt"), "0");
        dialog.DispItemExpCnt();
        scene::setText(scene::deref(dialog.textUseExpCnt, "textUseExpCnt"), "0");
        scene::setText(scene::child(*item, "ImageFrame/ImageAttackFrame/TextElapsedTimeAttack"), "00:00");
        scene::setText(scene::child(*item, "ImageFrame/ImageExpFrame/TextElapsedTimeExp"), "00:00");
    }
    duckMusicFor(canvasItem);
    show(canvasItem);
}

// The medal list is built before it shows; the map draws once it shows.
void CanvasGame::ButtonJisseki() {
    if (engine::GameObject* medals = canvasJisseki.get())
        scene::component<ScrollControllerJissekiBase>(scene::child(*medals, "ScrollView/Content"),
                                                      "ScrollControllerJisseki")
            .CreateScrollJisseki();
    show(canvasJisseki);
}

void CanvasGame::ButtonMap() {
    show(canvasMap);
    if (engine::GameObject* map = canvasMap.get())
        scene::component<CanvasMapBase>(*map, "CanvasMap").DisplayVgnt();
}

void CanvasGame::ButtonConfig() { show(canvasConfig); }

void CanvasGame::ClickTutorialScreen() {
    if (engine::GameObject* overlay = canvasTutorial.get())
        overlay->setActive(false);
    controller().tutorialFlg = GameManager::Tutorial::PreBoss;
}

void CanvasGame::ButtonMaxStageOk() {
    GameManager& gm = controller();
    engine::GameObject& panel = panelGame();
    if (engine::GameObject* congrats = panel.find("Congratulations"))
        scene().destroy(*congrats);
    scene::child(panel, "ButtonMaxStageOk").setActive(false);
    if (engine::AudioSource* music = GameManager::audioSourceBGM.get()) {
        music->setClip(gm.bgm_main);
        music->play();
    }
    // Both run here, on the main screen, not on the controller.
    startStep(gm.DispAllChara(0));
    startStep(gm.DelayCanDispZako(0.5f));
    scene::toggle(scene::child(panel, "ToggleBossBattle")).setIsOn(false);
    scene::child(panel, "ImageBossMedal").setActive(true);
}

// The switch's state is read from the toggle where it counts; its handler
// only removes a tutorial hint on the first start.
void CanvasGame::ToggleBossBattle() { removeHint(); }

void CanvasGame::ToggleFastBattle() {
    bool on = scene::toggle(scene::child(panelGame(), "ToggleFastBattle")).isOn();
    StoredValues::store().setInt(CmnChara::KEY_FAST_BATTLE, on ? 1 : 0);
}

// The idle warning's button renews the end time; nothing else hides it.
void CanvasGame::ButtonWarnExp() {
    controller().storeGameEndTime();
    scene::child(panelGame(), "PanelWarnExp").setActive(false);
}
