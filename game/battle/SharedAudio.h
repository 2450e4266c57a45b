#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class Engine;
} // namespace engine

// The three audio sources on the controller's object, shared by every
// screen: music, sound effects and gacha sounds, in that order.
struct SharedAudio {
    std::vector<engine::Handle<engine::AudioSource>> audioSources; // all of them, in order
    engine::Handle<engine::AudioSource> audioSourceBGM;
    engine::Handle<engine::AudioSource> audioSourceSE;
    engine::Handle<engine::AudioSource> audioSourceGacha;

    // Takes the sources the object carries, in their order, and sets the
    // mixer from the stored volumes. Fails, naming the object, when it
    // carries fewer than three.
    static SharedAudio take(const engine::GameObject& owner);
    // The same, into the holder's fields of the same names.
    template <class Holder> static void take(const engine::GameObject& owner, Holder& holder) {
        SharedAudio audio = take(owner);
        holder.audioSources = std::move(audio.audioSources);
        holder.audioSourceBGM = audio.audioSourceBGM;
        holder.audioSourceSE = audio.audioSourceSE;
        holder.audioSourceGacha = audio.audioSourceGacha;
    }
    // The volumes the player sets, in decibels of the mixer's groups
    // "BGMVol", "SEVol" and "GachaVol", each stored under its own key.
    enum class Volume { Music, Effects, Gacha };
    // 0 dB when none is stored.
    static float storedVolume(Volume volume);
    // Sets the mixer's group and stores the volume.
    static void setVolume(engine::Engine& engine, Volume volume, float db);
    // Sets the three groups to the stored volumes.
    static void applyStoredVolumes(engine::Engine& engine);
    // The gacha, character and item screens play under music 10 dB below
    // the stored volume: their openers lower it, their returns set "BGMVol"
    // back to the stored volume.
    static void duckMusic(engine::Engine& engine);
    static void endMusicDucking(engine::Engine& engine);
};
