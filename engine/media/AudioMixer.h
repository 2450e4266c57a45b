#pragma once

#include "engine/core/Object.h"
#include "engine/media/AudioBackend.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;
class Engine;

// Whether a voice is the source's own clip or a one-shot laid over it.
enum class VoiceRole { Clip, OneShot };

// Decibel parameters and every voice playing. Exposed parameters:
// "MasterVol" and one "<group>Vol" per group ("BGM", "SE", "Gacha"), each
// 0 dB at first. A parameter's gain is 10^(dB / 20), silent at or below
// -80 dB; a voice plays at source volume × its own scale × master × group.
// An engine service: parameters survive scene reloads, and voices of
// sources that are gone are stopped at the end of the frame.
class AudioMixer {
public:
    static constexpr float silentDb = -80.0f;

    AudioMixer();
    ~AudioMixer();

    // The engine's mixer, provided with a recording backend on first use.
    static AudioMixer& of(Engine& engine);

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *m_backend; }

    // False (logged once) for a name the mixer does not expose or a value
    // that is not a number; the parameter then keeps its value.
    bool setFloat(std::string_view name, float db);
    std::optional<float> getFloat(std::string_view name) const;
    // Linear gain of one decibel value, and of a group after the master.
    static float gainOf(float db);
    float groupGain(std::string_view group) const;

    // Voices, on behalf of audio sources.
    VoiceId startVoice(AudioSource& source, const AudioClipRef& clip, VoiceRole role, float scale,
                       Looping looping);
    void stopVoices(const AudioSource& source, std::optional<VoiceRole> role = std::nullopt);
    // Re-applies gains after the source's volume or group changed.
    void refreshSource(const AudioSource& source);
    bool anyPlaying(const AudioSource& source, VoiceRole role) const;
    std::size_t voiceCount() const { return m_voices.size(); }

    // Forgets ended voices and stops those whose source is gone.
    void sweep();

private:
    struct Voice {
        VoiceId id;
        Handle<AudioSource> source;
        VoiceRole role;
        float scale;
    };
    float voiceGain(const AudioSource& source, const Voice& voice) const;
    template <class Pred> void stopWhere(Pred&& pred);

    std::unique_ptr<AudioBackend> m_backend;
    std::map<std::string, float, std::less<>> m_params;
    std::set<std::string, std::less<>> m_loggedUnknown;
    std::vector<Voice> m_voices;
    VoiceId m_nextVoice = 1;
};

} // namespace engine
