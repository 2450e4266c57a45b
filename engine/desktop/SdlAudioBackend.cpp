/*
 * Plays clips through SDL_mixer, or just times them when no audio device opens. Each voice gets a
 * free channel, its clip's cached chunk, and a gain ramp that runs as a channel effect on the
 * audio thread. The ramps, owners and fading flags are parallel arrays indexed by channel, while a
 * map leads from voice to channel. A stopped voice leaves that map at once, but its channel stays
 * reserved until a later play finds it silent or finished.
 */
#include "engine/desktop/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

namespace engine {

namespace {
constexpr int firstChannels = 16;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Appends the low bytes of v, lowest first, whatever the machine's own byte order: 0x0102 in 2
// bytes gives 02, 01.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A WAV file in memory, so SDL_mixer converts the samples to the device's format.
std::vector<std::uint8_t> wavOf(const AudioSamples& s) {
    // A clip that reports zero channels or a zero rate would make a header no decoder accepts, so
    // both are at least 1.
    auto channels = static_cast<std::uint32_t>(std::max(s.channels, 1));
    auto rate = static_cast<std::uint32_t>(std::max(s.sampleRate, 1));
    auto bytes = static_cast<std::uint32_t>(s.data.size() * 2);
    std::vector<std::uint8_t> out;
    // The header is 44 bytes: 12 for RIFF and WAVE, 24 for the format block, 8 for the data tag
    // and its size. The RIFF size below leaves out its own first 8 bytes, hence 36.
    out.reserve(44 + bytes);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    putLe(out, 36 + bytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putLe(out, rate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    tag("data");
    putLe(out, bytes, 4);
    for (std::int16_t v : s.data)
        putLe(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

constexpr int kChannels = 2;

// Runs on the audio thread over one channel's samples, before they are mixed.
void rampEffect(int, void* stream, int bytes, void* ramp) {
    // A frame is one sample for each channel, 4 bytes here, so a 4096-byte buffer holds 1024
    // frames.
    auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * kChannels);
    static_cast<GainRamp*>(ramp)->apply(static_cast<std::int16_t*>(stream), frames, kChannels);
}
} // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::open(std::filesystem::path assetsDir) {
    // Only the rate may differ from what is asked, so the ramps always see
    // 16-bit stereo samples.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, kChannels, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        logInfo(std::string("No audio device (") + SDL_GetError() + "); sound is off.");
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    int rate = 44100, channels = 0;
    Uint16 format = 0;
    // The device may have picked another rate than 44100; the ramps need the real one to time
    // their fades.
    Mix_QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend(std::move(assetsDir), rate));
}

SdlAudioBackend::SdlAudioBackend(std::filesystem::path assetsDir, int sampleRate)
    : m_assets(std::move(assetsDir)), m_sampleRate(sampleRate) {
    growChannels(firstChannels);
}

void SdlAudioBackend::growChannels(int count) {
    // The mixer may grant fewer channels than asked, so the arrays follow what it returns. Ramps
    // are held by pointer, so growing the vector does not move those in use.
    auto n = static_cast<std::size_t>(Mix_AllocateChannels(count));
    m_owners.resize(n, 0);
    m_fading.resize(n, false);
    while (m_ramps.size() < n)
        m_ramps.push_back(std::make_unique<GainRamp>(m_sampleRate));
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback halts first, so that the mixer no longer reads the chunks or ramps. The chunks are
    // freed while the mixer is still open, and the ramps go after this body.
    Mix_HaltChannel(-1);
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Looks for .ogg, then .wav, then the clip's own samples; a file that fails to load falls through
// to the next choice. The result is cached by name even when null, so a clip with nothing to play
// is searched for and logged once.
Mix_Chunk* SdlAudioBackend::chunkFor(const AudioClip& clip) {
    if (auto it = m_chunks.find(clip.name); it != m_chunks.end())
        return it->second.get();
    sdl::Chunk chunk;
    for (const char* ext : {".ogg", ".wav"}) {
        if (clip.path.empty() || chunk)
            break;
        auto file = m_assets / (clip.path + ext);
        if (std::filesystem::exists(file))
            chunk.reset(Mix_LoadWAV(file.string().c_str()));
    }
    if (!chunk && clip.samples && !clip.samples->data.empty()) {
        auto wav = wavOf(*clip.samples);
        // The mixer converts the sound into memory of its own, so the local WAV bytes can go when
        // this returns.
        chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    }
    if (!chunk)
        logInfo("Audio clip \"" + clip.name + "\" has nothing to play.");
    return m_chunks.emplace(clip.name, std::move(chunk)).first->second.get();
}

void SdlAudioBackend::haltFaded() {
    for (std::size_t i = 0; i < m_fading.size(); ++i)
        // A one-shot may run out before its fade does.
        if (m_fading[i] && (m_ramps[i]->silent() || !Mix_Playing(static_cast<int>(i)))) {
            Mix_HaltChannel(static_cast<int>(i));
            m_fading[i] = false;
        }
}

int SdlAudioBackend::freeChannel() {
    haltFaded();
    for (std::size_t i = 0; i < m_owners.size(); ++i)
        if (!m_fading[i] && !Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    // Every channel busy: grow rather than cut a sound short.
    int before = static_cast<int>(m_owners.size());
    // With 16 channels busy this asks for 32 and hands out channel 16, the first new one. If the
    // mixer grants no more, the result is -1 and the sound is not played.
    growChannels(before * 2);
    return static_cast<int>(m_owners.size()) > before ? before : -1;
}

void SdlAudioBackend::play(VoiceId voice, const AudioClip& clip, float gain, Looping looping) {
    Mix_Chunk* chunk = chunkFor(clip);
    int channel = chunk ? freeChannel() : -1;
    if (channel < 0)
        return;
    auto index = static_cast<std::size_t>(channel);
    // A voice that ended by itself is still mapped to this channel. Without the erase, a late stop
    // or gain change for it would act on the new sound.
    if (VoiceId old = m_owners[index])
        m_channels.erase(old);
    // The gain is the ramp's; a channel's effects end with each playing.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    // The ramp is set before the channel starts, since the audio thread may run the effect right
    // after that.
    m_ramps[index]->start(gain);
    if (!Mix_RegisterEffect(channel, rampEffect, nullptr, m_ramps[index].get())) {
        logError(std::string("Cannot play \"") + clip.name + "\": " + Mix_GetError());
        return;
    }
    if (Mix_PlayChannel(channel, chunk, looping == Looping::Loop ? -1 : 0) < 0)
        return;
    m_owners[index] = voice;
    m_channels[voice] = channel;
}

void SdlAudioBackend::stop(VoiceId voice) {
    auto it = m_channels.find(voice);
    if (it == m_channels.end())
        return;
    auto index = static_cast<std::size_t>(it->second);
    m_ramps[index]->fadeOut();
    m_fading[index] = true;
    m_owners[index] = 0;
    // The voice counts as stopped from here on, though its channel is still fading.
    m_channels.erase(it);
}

void SdlAudioBackend::setGain(VoiceId voice, float gain) {
    if (auto it = m_channels.find(voice); it != m_channels.end())
        m_ramps[static_cast<std::size_t>(it->second)]->setTarget(gain);
}

bool SdlAudioBackend::playing(VoiceId voice) const {
    auto it = m_channels.find(voice);
    // A finished voice keeps its map entry until its channel is reused, so the mixer has to be
    // asked too.
    return it != m_channels.end() && Mix_Playing(it->second);
}

void SilentAudioBackend::play(VoiceId voice, const AudioClip& clip, float, Looping looping) {
    double now = steadySeconds();
    // Ended voices are dropped here so the map does not grow with each sound. A 2.5 second clip
    // started at 100 ends at 102.5.
    std::erase_if(m_ends, [now](const auto& entry) { return entry.second <= now; });
    m_ends[voice] = looping == Looping::Loop ? std::numeric_limits<double>::infinity() : now + clip.seconds;
}

bool SilentAudioBackend::playing(VoiceId voice) const {
    auto it = m_ends.find(voice);
    return it != m_ends.end() && steadySeconds() < it->second;
}

} // namespace engine
