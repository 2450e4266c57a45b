// Starting, stopping and re-levelling a voice must not cut the wave mid-cycle:
// the jump from one sample to the next never exceeds what the wave itself
// and the ramp's slope allow.
#include "engine/desktop/GainRamp.h"
#include "engine/desktop/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr double kAmplitude = 12000;

// A cosine, so that it starts at its peak: a start without a ramp jumps.
std::vector<std::int16_t> cosine(double hz, double seconds, int channels) {
    std::vector<std::int16_t> out;
    auto frames = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            out.push_back(
                static_cast<std::int16_t>(std::lround(kAmplitude * std::cos(2 * M_PI * hz * f / kRate))));
    return out;
}

// The largest change from one frame to the next, over every channel;
// silence before the first frame counts, as it does at a start.
int largestJump(const std::vector<std::int16_t>& samples, int channels) {
    int jump = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        int before = i < static_cast<std::size_t>(channels) ? 0 : samples[i - channels];
        jump = std::max(jump, std::abs(samples[i] - before));
    }
    return jump;
}

// What a wave of that frequency moves by in one frame, plus the ramp's slope.
int allowedJump(double hz) {
    double wave = kAmplitude * 2 * M_PI * hz / kRate;
    double ramp = kAmplitude / (GainRamp::kRampSeconds * kRate);
    return static_cast<int>(std::ceil(wave + ramp)) + 2;
}

// Applies the ramp block by block, as the audio thread does, calling
// `between` before each block.
template <class Between>
std::vector<std::int16_t> ramped(GainRamp& ramp, std::vector<std::int16_t> samples, Between between) {
    const std::size_t block = 512;
    for (std::size_t f = 0, n = 0; f < samples.size() / 2; f += block, ++n) {
        between(n);
        ramp.apply(samples.data() + 2 * f, std::min(block, samples.size() / 2 - f), 2);
    }
    return samples;
}

TEST(GainRamp, StartStopAndNewLevelsMoveSmoothly) {
    const double hz = kRate / 128.0; // 128 frames a cycle, so each block of 512 starts at a peak
    GainRamp ramp(kRate);
    ramp.start(1);
    // The wave starts at its peak, is lowered after 20 blocks and stopped
    // after 40, at the start of a block.
    auto out = ramped(ramp, cosine(hz, 1, 2), [&](std::size_t n) {
        if (n == 20)
            ramp.setTarget(0.25f);
        if (n == 40)
            ramp.fadeOut();
    });
    EXPECT_LT(out[0], kAmplitude / 100) << "a start comes up from silence";
    EXPECT_LE(largestJump(out, 2), allowedJump(hz));
    EXPECT_NEAR(*std::max_element(out.begin() + 2 * 5000, out.begin() + 2 * 10240), kAmplitude, 1)
        << "full level once the ramp is done";
    EXPECT_NEAR(*std::max_element(out.begin() + 2 * 15000, out.begin() + 2 * 20480), kAmplitude / 4, 1);
    std::size_t quiet = 20480 + static_cast<std::size_t>(GainRamp::kRampSeconds * kRate) + 1;
    EXPECT_TRUE(std::all_of(out.begin() + 2 * quiet, out.end(), [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(ramp.silent());

    ramp.start(1); // a channel used again starts from silence, not where it stopped
    auto again = ramped(ramp, cosine(hz, 0.1, 2), [](std::size_t) {});
    EXPECT_LT(again[0], kAmplitude / 100);
    EXPECT_FALSE(ramp.silent());
}

// SDL's disk driver writes what the device would play to a file: the music
// changed there, voice after voice, must not click.
TEST(SdlAudioBackend, MusicChangesRecordedThroughTheDiskDriverHaveNoJumps) {
    auto file =
        std::filesystem::temp_directory_path() / ("vantrek-audio-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        auto backend = SdlAudioBackend::open("no-assets");
        if (!dynamic_cast<SdlAudioBackend*>(backend.get()))
            GTEST_SKIP() << "no disk audio driver";
        auto clip = [](const char* name, double hz) {
            auto samples = std::make_shared<AudioSamples>(AudioSamples{kRate, 1, cosine(hz, 1, 1)});
            return AudioClip{name, "", 1, samples};
        };
        AudioClip first = clip("bgm_a", 441), second = clip("bgm_b", 660);
        auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        backend->play(1, first, 1, Looping::Loop);
        wait(120);
        backend->stop(1);
        backend->play(2, second, 1, Looping::Loop);
        wait(120);
        backend->setGain(2, 0.3f);
        wait(60);
        backend->stop(2);
        wait(60);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    std::vector<std::int16_t> recorded(bytes.size() / 2);
    std::memcpy(recorded.data(), bytes.data(), recorded.size() * 2);
    ASSERT_GT(recorded.size(), 2u * kRate / 10) << "a tenth of a second at least";
    EXPECT_GT(*std::max_element(recorded.begin(), recorded.end()), kAmplitude * 0.9) << "the music played";
    // While the voices cross, both waves and both ramps add up.
    EXPECT_LE(largestJump(recorded, 2), allowedJump(441) + allowedJump(660));
}

} // namespace
