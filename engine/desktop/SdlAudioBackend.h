#pragma once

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
// (".ogg" or ".wav") when there is one, else from its samples.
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
    explicit SdlAudioBackend(std::filesystem::path assetsDir);
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int freeChannel();

    std::filesystem::path m_assets;
    std::map<std::string, sdl::Chunk, std::less<>> m_chunks; // by clip name; null: nothing to play
    std::map<VoiceId, int> m_channels;
    std::vector<VoiceId> m_owners; // by channel; 0: none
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
