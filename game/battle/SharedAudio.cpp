#include "game/battle/SharedAudio.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnSound.h"
#include "game/data/StoredValues.h"

using Common::CmnSound;

SharedAudio SharedAudio::take(const engine::GameObject& owner) {
    SharedAudio out;
    for (engine::AudioSource* source : owner.getComponents<engine::AudioSource>())
        out.audioSources.emplace_back(source);
    if (out.audioSources.size() < 3)
        throw scene::MissingObject(owner.path() + " needs three audio sources: music, effects, gacha");
    out.audioSourceBGM = out.audioSources[0];
    out.audioSourceSE = out.audioSources[1];
    out.audioSourceGacha = out.audioSources[2];
    applyStoredVolumes(owner.scene().engine());
    return out;
}

void SharedAudio::applyStoredVolumes(engine::Engine& engine) {
    engine::PrefStore& store = StoredValues::store();
    engine::AudioMixer& mixer = engine::AudioMixer::of(engine);
    mixer.setFloat("BGMVol", store.getFloat(CmnSound::KEY_VOL_BGM, 0.0f));
    mixer.setFloat("SEVol", store.getFloat(CmnSound::KEY_VOL_SE, 0.0f));
    mixer.setFloat("GachaVol", store.getFloat(CmnSound::KEY_VOL_GACHA, 0.0f));
}

namespace {
float storedMusicVolume() { return StoredValues::store().getFloat(CmnSound::KEY_VOL_BGM, 0.0f); }
} // namespace

void SharedAudio::duckMusic(engine::Engine& engine) {
    engine::AudioMixer::of(engine).setFloat("BGMVol", storedMusicVolume() - 10.0f);
}

void SharedAudio::endMusicDucking(engine::Engine& engine) {
    engine::AudioMixer::of(engine).setFloat("BGMVol", storedMusicVolume());
}
