/*
 * Collects the audio sources of one object and keeps the mixer groups in line with the stored
 * volumes. A Volume value indexes kGroups, which pairs a mixer group with its preference key, and
 * reads and writes both go through that pairing. setVolume changes the mixer and the store
 * together, whereas ducking changes the mixer alone, so the stored value remains the level to
 * return to.
 */
#include "game/battle/SharedAudio.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/services/PrefStore.h"
#include "game/battle/SceneLookup.h"
#include "game/data/CmnSound.h"
#include "game/data/StoredValues.h"

#include <cstddef>
#include <string_view>

using Common::CmnSound;

SharedAudio SharedAudio::take(const engine::GameObject& owner) {
    SharedAudio out;
    for (engine::AudioSource* source : owner.getComponents<engine::AudioSource>())
        out.audioSources.emplace_back(source);
    // Must come before the fixed indexes 0 to 2 below. Sources past the third stay in audioSources
    // without a field of their own.
    if (out.audioSources.size() < 3)
        throw scene::MissingObject(owner.path() + " needs three audio sources: music, effects, gacha");
    out.audioSourceBGM = out.audioSources[0];
    out.audioSourceSE = out.audioSources[1];
    out.audioSourceGacha = out.audioSources[2];
    applyStoredVolumes(owner.scene().engine());
    return out;
}

namespace {

struct Group {
    std::string_view mixer;
    std::string_view key;
};

// By SharedAudio::Volume.
constexpr Group kGroups[] = {
    {"BGMVol", CmnSound::KEY_VOL_BGM},
    {"SEVol", CmnSound::KEY_VOL_SE},
    {"GachaVol", CmnSound::KEY_VOL_GACHA},
};

// The enumerator's value is the index and is not range-checked, so kGroups must keep the order of
// SharedAudio::Volume.
const Group& groupOf(SharedAudio::Volume volume) { return kGroups[static_cast<std::size_t>(volume)]; }

void setGroup(engine::Engine& engine, SharedAudio::Volume volume, float db) {
    engine::AudioMixer::of(engine).setFloat(groupOf(volume).mixer, db);
}

} // namespace

float SharedAudio::storedVolume(Volume volume) {
    return StoredValues::store().getFloat(groupOf(volume).key, 0.0f);
}

void SharedAudio::setVolume(engine::Engine& engine, Volume volume, float db) {
    setGroup(engine, volume, db);
    StoredValues::store().setFloat(groupOf(volume).key, db);
}

void SharedAudio::applyStoredVolumes(engine::Engine& engine) {
    // A new Volume value has to be added to this list as well, or its group is not set from the
    // store.
    for (Volume volume : {Volume::Music, Volume::Effects, Volume::Gacha})
        setGroup(engine, volume, storedVolume(volume));
}

void SharedAudio::duckMusic(engine::Engine& engine) {
    // Counts down from the stored volume, not from the mixer's present level, so repeated calls do
    // not add up: a stored -5 gives -15 each time.
    setGroup(engine, Volume::Music, storedVolume(Volume::Music) - 10.0f);
}

void SharedAudio::endMusicDucking(engine::Engine& engine) {
    setGroup(engine, Volume::Music, storedVolume(Volume::Music));
}
