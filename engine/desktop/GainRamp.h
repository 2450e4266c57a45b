#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

// The gain of one mixer channel, moved towards its target a little every
// sample instead of in one step, so that starting, stopping or re-levelling
// a voice never cuts the wave mid-cycle (which is heard as a click). The
// main loop sets targets; the audio thread scales the channel's samples.
class GainRamp {
public:
    // How long a move across the whole range takes.
    static constexpr double kRampSeconds = 0.008;

    explicit GainRamp(int sampleRate);

    // For a voice about to start: up from silence to this gain.
    void start(float gain);
    void setTarget(float gain);
    // Down to silence; silent() once there.
    void fadeOut();
    bool silent() const { return m_silent.load(); }

    // Scales interleaved 16-bit frames in place. Audio thread only.
    void apply(std::int16_t* samples, std::size_t frames, int channels);

private:
    std::atomic<float> m_target{0};
    std::atomic<bool> m_restart{false};
    std::atomic<bool> m_silent{false};
    float m_gain = 0; // audio thread only
    float m_step;     // gain change per frame
};

} // namespace engine
