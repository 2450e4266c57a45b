/*
 * Synthesises music and sound effects as mono 16-bit clips. The helpers music, jingle and sweep
 * each describe a sound as a function that mixes notes into a Synth, and deferredClip wraps that
 * function so it runs only when the samples are wanted. Building the whole set is therefore cheap,
 * as only names and lengths are worked out up front. Because drawing happens later, everything it
 * needs is captured by value.
 */
#include "content/placeholder/PlaceholderSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace placeholder {

namespace {
constexpr int rate = 22050;
constexpr double pi = 3.14159265358979;

enum class Wave { Sine, Square, Triangle, Noise };

// A mono float buffer that notes are mixed into.
class Synth {
public:
    // The buffer has a fixed length and starts silent; a fraction of a sample is dropped.
    explicit Synth(double seconds) : m_data(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    // A note with a short attack and an exponential decay; a glide to
    // endFreq over its length when given.
    void note(double freq, double start, double length, Wave wave, float volume, double endFreq = 0) {
        auto first = static_cast<std::size_t>(start * rate);
        auto count = static_cast<std::size_t>(length * rate);
        double phase = 0;
        // The seed is the same for every note, so noise sounds identical on each run.
        std::uint32_t noise = 0x9e3779b9u;
        for (std::size_t i = 0; i < count && first + i < m_data.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            // In a glide the pitch moves linearly: from 1400 to 300 over 0.25 s it is 850 at 0.125
            // s.
            double f = endFreq > 0 ? freq + (endFreq - freq) * t / length : freq;
            // Phase is summed in cycles, sample by sample. Computing it as f * t would bend a
            // glide wrongly, since the pitch changes along the way.
            phase += f / rate;
            double p = phase - std::floor(phase);
            double v = 0;
            switch (wave) {
            case Wave::Sine:
                v = std::sin(2 * pi * p);
                break;
            case Wave::Square:
                v = p < 0.5 ? 0.6 : -0.6;
                break;
            case Wave::Triangle:
                v = 4 * std::fabs(p - 0.5) - 1;
                break;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits, divided by 2^23 and lowered by 1, give a value from -1 to just
                // under 1. Neither the phase nor freq affects it.
                v = static_cast<double>(noise >> 8) / (1 << 23) - 1;
                break;
            }
            // The level rises from zero over 5 ms and falls back over the last 10 ms, which avoids
            // clicks at both ends. In between it decays to exp(-3), about 5 percent.
            double attack = std::min(1.0, t / 0.005);
            double release = std::min(1.0, (length - t) / 0.01);
            double decay = std::exp(-3.0 * t / length);
            m_data[first + i] += static_cast<float>(v * attack * release * decay * volume);
        }
    }

    engine::AudioSamples samples() const {
        engine::AudioSamples out;
        out.sampleRate = rate;
        out.channels = 1;
        out.data.reserve(m_data.size());
        for (float v : m_data)
            out.data.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000));
        return out;
    }

private:
    std::vector<float> m_data;
};

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 and 60 about 261.6.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A clip of that length whose notes are drawn into it only when it is first
// played.
engine::AudioClip deferredClip(std::string name, double length, std::function<void(Synth&)> draw) {
    engine::AudioClip out;
    // The path is built before name is moved from on the next line.
    out.path = "Sounds/" + name;
    out.name = std::move(name);
    // Rounded down to whole samples just as Synth does, so the stated duration matches the buffer:
    // 0.25 s is 5512 samples, or about 0.24998 s.
    out.seconds = static_cast<double>(static_cast<std::size_t>(length * rate)) / rate;
    out.samples = engine::AudioSamplesRef::deferred([length, draw = std::move(draw)] {
        Synth s(length);
        draw(s);
        return s.samples();
    });
    return out;
}

// A loop of bars: a bass note and an arpeggio per bar, over a steady beat.
engine::AudioClip music(std::string name, std::initializer_list<int> roots, double beat, bool minor) {
    // Copied into a vector because an initializer_list doesn't own its elements, and the notes are
    // drawn after this call has returned.
    std::vector<int> bars(roots);
    // Four beats to a bar: four roots at 0.5 s a beat make a loop of 8 s.
    double length = static_cast<double>(bars.size()) * 4 * beat;
    return deferredClip(std::move(name), length, [bars, beat, minor](Synth& s) {
        int third = minor ? 3 : 4;
        double t = 0;
        for (int root : bars) {
            s.note(midi(root - 12), t, 4 * beat, Wave::Triangle, 0.35f);
            // Root, third, fifth and octave. The eight half-beat notes go through the chord twice
            // and fill the bar exactly; for root 60 in major they are 72, 76, 79 and 84, as the
            // arpeggio plays an octave up.
            int chord[] = {root, root + third, root + 7, root + 12};
            for (int i = 0; i < 8; ++i)
                s.note(midi(chord[i % 4] + 12), t + i * beat / 2, beat / 2, Wave::Square, 0.12f);
            for (int i = 0; i < 4; ++i)
                s.note(3000, t + i * beat, 0.04, Wave::Noise, 0.08f);
            t += 4 * beat;
        }
    });
}

struct Tone {
    int note;
    double start;
    double length;
};

engine::AudioClip jingle(std::string name, std::initializer_list<Tone> tones, Wave wave, float volume) {
    std::vector<Tone> notes(tones);
    double end = 0;
    // The clip lasts until the latest note end, whatever the order of the notes; sound_bossWin
    // ends at 0.45 + 0.6 = 1.05 s.
    for (const Tone& t : notes)
        end = std::max(end, t.start + t.length);
    return deferredClip(std::move(name), end, [notes, wave, volume](Synth& s) {
        for (const Tone& t : notes)
            s.note(midi(t.note), t.start, t.length, wave, volume);
    });
}

// One note that glides over the whole clip. to must be above zero, because note treats 0 as no
// glide and would hold the starting pitch.
engine::AudioClip sweep(std::string name, double from, double to, double length, Wave wave, float volume) {
    return deferredClip(std::move(name), length,
                        [=](Synth& s) { s.note(from, 0, length, wave, volume, to); });
}
} // namespace

std::vector<engine::AudioClip> placeholderClips() {
    std::vector<engine::AudioClip> out;
    out.push_back(music("bgm_main", {60, 65, 67, 60}, 0.5, false));
    out.push_back(music("bgm_bossBattle", {57, 53, 55, 52}, 0.3, true));
    out.push_back(music("bgm_opening", {62, 67, 69, 62}, 0.6, false));
    out.push_back(jingle("sound_bossWin", {{72, 0, 0.15}, {76, 0.15, 0.15}, {79, 0.3, 0.15}, {84, 0.45, 0.6}},
                         Wave::Square, 0.3f));
    out.push_back(
        jingle("sound_bossLose", {{67, 0, 0.3}, {63, 0.3, 0.3}, {60, 0.6, 0.8}}, Wave::Triangle, 0.4f));
    out.push_back(jingle("sound_maxStageClear",
                         {{72, 0, 0.2}, {76, 0.2, 0.2}, {79, 0.4, 0.2}, {84, 0.6, 0.2}, {88, 0.8, 1.0}},
                         Wave::Square, 0.3f));
    out.push_back(sweep("sound_MagicShot", 1400, 300, 0.25, Wave::Square, 0.3f));
    out.push_back(jingle("sound_gacha", {{76, 0, 0.08}, {81, 0.08, 0.25}}, Wave::Sine, 0.5f));
    out.push_back(sweep("sound_gacha_fan", 300, 1200, 0.8, Wave::Triangle, 0.4f));
    out.push_back(sweep("sound_gacha_fan10", 200, 1600, 1.4, Wave::Triangle, 0.4f));
    out.push_back(jingle("sound_LevelUp", {{72, 0, 0.1}, {79, 0.1, 0.3}}, Wave::Square, 0.3f));
    out.push_back(jingle("sound_LevelUp10", {{72, 0, 0.1}, {76, 0.1, 0.1}, {79, 0.2, 0.1}, {84, 0.3, 0.4}},
                         Wave::Square, 0.3f));
    out.push_back(
        jingle("sound_item_used", {{84, 0, 0.1}, {88, 0.1, 0.1}, {91, 0.2, 0.3}}, Wave::Sine, 0.5f));
    return out;
}

// Clips whose names are already present are left alone, so this should run after any that are
// meant to take precedence.
void installPlaceholderClips(engine::AudioClips& clips) {
    for (auto& clip : placeholderClips())
        if (!clips.has(clip.name))
            clips.add(std::move(clip));
}

} // namespace placeholder
