/*
 * Ramps a channel's gain frame by frame; atomics carry the main loop's requests to the audio
 * thread, which alone moves the gain.
 */
#include "engine/desktop/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At 48000 Hz the step is 1 / (0.008 * 48000), or 1/384 per frame.
GainRamp::GainRamp(int sampleRate)
    : m_step(static_cast<float>(1.0 / (kRampSeconds * std::max(sampleRate, 1)))) {}

void GainRamp::start(float gain) {
    m_silent = false;
    m_target = std::clamp(gain, 0.0f, 1.0f);
    // Raised after the target is stored, so the audio thread that sees it also sees the new
    // target.
    m_restart = true;
}

void GainRamp::setTarget(float gain) { m_target = std::clamp(gain, 0.0f, 1.0f); }

void GainRamp::fadeOut() { m_target = 0; }

void GainRamp::apply(std::int16_t* samples, std::size_t frames, int channels) {
    if (m_restart.exchange(false))
        m_gain = 0;
    const float target = m_target.load();
    for (std::size_t f = 0; f < frames; ++f) {
        // The min and max stop the last step from overshooting, so the gain lands exactly on the
        // target.
        if (m_gain < target)
            m_gain = std::min(target, m_gain + m_step);
        else if (m_gain > target)
            m_gain = std::max(target, m_gain - m_step);
        for (int c = 0; c < channels; ++c) {
            std::int16_t& s = samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            s = static_cast<std::int16_t>(std::lround(s * m_gain));
        }
    }
    if (target == 0 && m_gain == 0)
        m_silent = true;
}

} // namespace engine
