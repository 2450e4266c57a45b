/*
 * Keeps the list of playing voices and works out the gain of each as source volume times voice
 * scale times group and master gain. Starting a voice, changing a parameter or refreshing a source
 * sends that product to the backend. Voices hold handles to their sources, so a source may vanish
 * first; sweep clears up after it.
 */
#include "engine/media/AudioMixer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ProvidedService.h"
#include "engine/media/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() : m_backend(std::make_unique<RecordingAudioBackend>()) {
    // 0 dB is a gain of 1, so nothing is attenuated at the start.
    for (const char* name : {"MasterVol", "BGMVol", "SEVol", "GachaVol"})
        m_params[name] = 0.0f;
}

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::of(Engine& engine) { return providedService<AudioMixer>(engine); }

void AudioMixer::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Voices live in the old backend; they end with it.
    for (const Voice& v : m_voices)
        m_backend->stop(v.id);
    m_voices.clear();
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

bool AudioMixer::setFloat(std::string_view name, float db) {
    auto it = m_params.find(name);
    if (it == m_params.end() || std::isnan(db)) {
        std::string what = it == m_params.end() ? "not exposed" : "not a number";
        // One set serves both reasons, so a name is logged once whichever fault comes first.
        if (m_loggedUnknown.insert(std::string(name)).second)
            logError("Mixer parameter \"" + std::string(name) + "\" not set: " + what + ".");
        return false;
    }
    if (it->second == db)
        return true;
    it->second = db;
    // Updates all voices, since the master affects every group. Voices whose source is gone are
    // skipped.
    for (const Voice& v : m_voices)
        if (AudioSource* s = v.source.get())
            m_backend->setGain(v.id, voiceGain(*s, v));
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
    auto it = m_params.find(name);
    if (it == m_params.end())
        return std::nullopt;
    return it->second;
}

float AudioMixer::gainOf(float db) {
    // At or below the silent level the gain is exactly 0, and NaN lands here too. Otherwise 0 dB
    // gives 1 and -20 dB gives 0.1.
    if (!(db > silentDb))
        return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::groupGain(std::string_view group) const {
    float gain = gainOf(m_params.at("MasterVol"));
    if (group.empty())
        return gain;
    // Group "BGM" reads "BGMVol"; a group without a parameter gets the master gain alone. With
    // both at -20 dB the result is 0.1 * 0.1 = 0.01.
    auto it = m_params.find(std::string(group) + "Vol");
    return it == m_params.end() ? gain : gain * gainOf(it->second);
}

float AudioMixer::voiceGain(const AudioSource& source, const Voice& voice) const {
    return source.volume() * voice.scale * groupGain(source.outputGroup());
}

VoiceId AudioMixer::startVoice(AudioSource& source, const AudioClipRef& clip, VoiceRole role, float scale,
                               Looping looping) {
    if (!clip)
        return 0;
    // A negative scale is raised to 0, so it cannot flip the signal.
    Voice voice{m_nextVoice++, Handle<AudioSource>(source), role, std::max(scale, 0.0f)};
    m_voices.push_back(voice);
    m_backend->play(voice.id, *clip, voiceGain(source, voice), looping);
    return voice.id;
}

template <class Pred> void AudioMixer::stopWhere(Pred&& pred) {
    std::erase_if(m_voices, [&](const Voice& v) {
        if (!pred(v))
            return false;
        m_backend->stop(v.id);
        return true;
    });
}

void AudioMixer::stopVoices(const AudioSource& source, std::optional<VoiceRole> role) {
    // Without a role, every voice of the source stops.
    stopWhere([&](const Voice& v) { return v.source.get() == &source && (!role || v.role == *role); });
}

void AudioMixer::refreshSource(const AudioSource& source) {
    for (const Voice& v : m_voices)
        if (v.source.get() == &source)
            m_backend->setGain(v.id, voiceGain(source, v));
}

bool AudioMixer::anyPlaying(const AudioSource& source, VoiceRole role) const {
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) {
        return v.source.get() == &source && v.role == role && m_backend->playing(v.id);
    });
}

void AudioMixer::sweep() {
    // Ended voices go first, without a stop call; what is left without a source is still playing
    // and must be stopped.
    std::erase_if(m_voices, [&](const Voice& v) { return !m_backend->playing(v.id); });
    stopWhere([](const Voice& v) { return !v.source; });
}

} // namespace engine
