#pragma once

#include "engine/desktop/GainRamp.h"
#include "engine/desktop/SdlHandles.h"
#include "engine/media/AudioBackend.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Plays voices on SDL_mixer channels, one channel per voice, so one-shots
// overlap. A clip plays from the file at its path under the assets folder
// (".ogg" or ".wav") when there is one, else from its samples. Each
// channel's gain ramps over a few milliseconds (GainRamp): a voice starts
// from silence, and a stopped one fades out on its channel before the
// channel is used again.
class SdlAudioBackend final : public AudioBackend {
public:
    // The device's backend, or a silent one when no audio device opens.
    static std::unique_ptr<AudioBackend> open(std::filesystem::path assetsDir);
    ~SdlAudioBackend() override;

    void play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool playing(VoiceId voice) const override;

private:
    SdlAudioBackend(std::filesystem::path assetsDir, int sampleRate);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int freeChannel();
    void growChannels(int count);
    // Halts the channels whose fade-out has reached silence.
    void haltFaded();

    std::filesystem::path m_assets;
    int m_sampleRate;
    std::map<std::string, sdl::Chunk, std::less<>> m_chunks; // by clip name; null: nothing to play
    std::map<VoiceId, int> m_channels;
    std::vector<VoiceId> m_owners;                  // by channel; 0: none
    std::vector<std::unique_ptr<GainRamp>> m_ramps; // by channel; the audio thread holds their addresses
    std::vector<bool> m_fading;                     // by channel: stopped, still fading out
};

// For machines with no audio device: voices play for their clip's length
// of wall time (looping ones until stopped) and make no sound.
class SilentAudioBackend final : public AudioBackend {
public:
    void play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) override;
    void stop(VoiceId voice) override { m_ends.erase(voice); }
    void setGain(VoiceId, float) override {}
    bool playing(VoiceId voice) const override;

private:
    std::map<VoiceId, double> m_ends; // steady seconds; infinity while looping
};

} // namespace engine
