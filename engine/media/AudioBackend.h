#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>

namespace engine {

// A voice is one playing of one clip. Ids are issued by the mixer and never
// reused within a run.
using VoiceId = std::uint64_t;

enum class Looping { Once, Loop };

// The device side of audio. The mixer works out every gain; a backend only
// plays, stops and scales voices. Called on the main loop only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning at a linear gain (0 silent, 1 full).
    virtual void play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    // False once a voice has ended by itself or was stopped.
    virtual bool playing(VoiceId voice) const = 0;
};

} // namespace engine
