#pragma once

#include "engine/media/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Headless audio: plays nothing and remembers everything. Voices play until
// stopped or until finish() says they ended.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class Kind { Play, Stop, Gain };
    struct Event {
        Kind kind;
        VoiceId voice;
        std::string clip;
        float gain = 0;
        Looping looping = Looping::Once;
    };
    struct Voice {
        std::string clip;
        float gain = 0;
        Looping looping = Looping::Once;
    };

    void play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool playing(VoiceId voice) const override { return m_voices.contains(voice); }

    // Ends a voice as if its clip had run out.
    void finish(VoiceId voice) { m_voices.erase(voice); }

    const std::vector<Event>& events() const { return m_events; }
    const std::map<VoiceId, Voice>& voices() const { return m_voices; }
    // Voices of that clip playing now.
    std::vector<VoiceId> playingClip(std::string_view clip) const;
    int playCount(std::string_view clip) const;
    void clearEvents() { m_events.clear(); }

private:
    std::vector<Event> m_events;
    std::map<VoiceId, Voice> m_voices;
};

} // namespace engine
