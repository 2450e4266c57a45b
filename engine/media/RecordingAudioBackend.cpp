/*
 * Keeps an event log beside a map of the voices now playing. play() and stop() log every call,
 * setGain() logs for a voice in the map, and finish() changes the map without logging.
 */
#include "engine/media/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) {
    m_events.push_back({Kind::Play, voice, clip.name, gain, looping});
    m_voices[voice] = {clip.name, gain, looping};
}

void RecordingAudioBackend::stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    // Logged before the erase because the clip name is read from the entry; an ended or unknown
    // voice logs an empty name.
    m_events.push_back(
        {Kind::Stop, voice, it == m_voices.end() ? std::string() : it->second.clip, 0, Looping::Once});
    if (it != m_voices.end())
        m_voices.erase(it);
}

void RecordingAudioBackend::setGain(VoiceId voice, float gain) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    it->second.gain = gain;
    m_events.push_back({Kind::Gain, voice, it->second.clip, gain, it->second.looping});
}

std::vector<VoiceId> RecordingAudioBackend::playingClip(std::string_view clip) const {
    std::vector<VoiceId> out;
    for (const auto& [id, v] : m_voices)
        if (v.clip == clip)
            out.push_back(id);
    return out;
}

int RecordingAudioBackend::playCount(std::string_view clip) const {
    // Counts from the log, so ended voices still count until clearEvents().
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [&](const Event& e) {
        return e.kind == Kind::Play && e.clip == clip;
    }));
}

} // namespace engine
