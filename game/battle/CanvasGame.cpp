#include "game/battle/CanvasGame.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Toggle.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnChara.h"

engine::GameObject& CanvasGame::panelGame() const {
    return scene::child(scene::deref(canvasGame, "canvasGame"), "PanelGame");
}

void CanvasGame::ButtonMaxStageOk() {
    GameManager& gm = *gameManager;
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
void CanvasGame::ToggleBossBattle() {
    if (GameManager* gm = gameManager.get(); gm && gm->startupCnt == 1)
        gm->DeleteMsgBox();
}

void CanvasGame::ToggleFastBattle() {
    bool on = scene::toggle(scene::child(panelGame(), "ToggleFastBattle")).isOn();
    if (engine::PrefStore* store = engine::prefs())
        store->setInt(Common::CmnChara::KEY_FAST_BATTLE, on ? 1 : 0);
}
