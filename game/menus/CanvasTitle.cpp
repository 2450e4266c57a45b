#include "game/menus/CanvasTitle.h"

#include "engine/core/Engine.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "game/battle/GameManager.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnSound.h"

using Common::CmnSound;

void CanvasTitle::start() {
    engine::GameObject& owner = scene::deref(gameManager, "gameManager");
    audioSources.clear();
    for (engine::AudioSource* source : owner.getComponents<engine::AudioSource>())
        audioSources.emplace_back(source);
    if (audioSources.size() >= 3) {
        audioSourceBGM = audioSources[0];
        audioSourceSE = audioSources[1];
        audioSourceGacha = audioSources[2];
    }
    engine::PrefStore* store = engine::prefs();
    auto stored = [store](std::string_view key) { return store ? store->getFloat(key, 0.0f) : 0.0f; };
    engine::AudioMixer& mixer = engine::AudioMixer::of(engine());
    mixer.setFloat("BGMVol", stored(CmnSound::KEY_VOL_BGM));
    mixer.setFloat("SEVol", stored(CmnSound::KEY_VOL_SE));
    mixer.setFloat("GachaVol", stored(CmnSound::KEY_VOL_GACHA));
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
