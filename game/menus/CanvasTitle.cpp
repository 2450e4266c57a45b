#include "game/menus/CanvasTitle.h"

#include "engine/media/AudioSource.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/battle/SharedAudio.h"

void CanvasTitle::start() {
    SharedAudio::take(scene::deref(gameManager, "gameManager"), *this);
    if (engine::AudioSource* music = audioSourceBGM.get()) {
        music->setClip(bgm_opening);
        music->play();
    }
}

void CanvasTitle::ButtonStart() {
    if (engine::AudioSource* music = audioSourceBGM.get())
        music->stop();
    GameManager& gm = scene::component<GameManager>(scene::deref(gameManager, "gameManager"), "GameManager");
    gm.isStartPushed = true;
    gm.Init();
    scene::deref(canvasTitle, "canvasTitle").setActive(false);
}
