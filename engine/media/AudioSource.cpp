/*
 * Holds a source's settings and hands each playing request to the engine's mixer. Volume and group
 * changes are pushed to voices already playing, while the clip and loop flag are read when play()
 * starts a voice.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/media/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer& AudioSource::mixer() const { return AudioMixer::of(engine()); }

void AudioSource::setVolume(float volume) {
    // std::clamp returns NaN unchanged, because comparisons with NaN are false, so NaN becomes
    // silence first.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    mixer().refreshSource(*this);
}

void AudioSource::setOutputGroup(std::string group) {
    m_group = std::move(group);
    mixer().refreshSource(*this);
}

void AudioSource::play() {
    mixer().stopVoices(*this, VoiceRole::Clip);
    mixer().startVoice(*this, m_clip, VoiceRole::Clip, 1.0f, m_loop ? Looping::Loop : Looping::Once);
}

void AudioSource::stop() { mixer().stopVoices(*this); }

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    mixer().startVoice(*this, clip, VoiceRole::OneShot, volumeScale, Looping::Once);
}

bool AudioSource::isPlaying() const { return mixer().anyPlaying(*this, VoiceRole::Clip); }

} // namespace engine
