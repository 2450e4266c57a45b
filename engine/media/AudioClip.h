#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Interleaved 16-bit samples of a clip made in code (placeholder sounds).
struct AudioSamples {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> data;
};

// A clip's samples, ready or made by a function the first time they are
// read, so that a clip made in code costs nothing until a backend plays it
// (a headless run never does). Copies share the one result.
class AudioSamplesRef {
public:
    AudioSamplesRef() = default;
    AudioSamplesRef(std::nullptr_t) {}
    AudioSamplesRef(std::shared_ptr<const AudioSamples> ready);
    AudioSamplesRef(std::shared_ptr<AudioSamples> ready)
        : AudioSamplesRef(std::shared_ptr<const AudioSamples>(std::move(ready))) {}
    static AudioSamplesRef deferred(std::function<AudioSamples()> make);

    const AudioSamples* get() const;
    const AudioSamples* operator->() const { return get(); }
    const AudioSamples& operator*() const { return *get(); }
    // Whether there are samples, made or still to make.
    explicit operator bool() const { return m_state != nullptr; }

private:
    struct State {
        std::once_flag once;
        std::function<AudioSamples()> make;
        std::shared_ptr<const AudioSamples> samples;
    };
    std::shared_ptr<State> m_state;
};

// A sound by name ("bgm_main"). A backend plays its samples when it has
// them, else the file at path under the assets folder when there is one.
struct AudioClip {
    std::string name;
    std::string path;        // resource path, e.g. "Sounds/bgm_main"; may be empty
    double seconds = 0;      // length; 0 when unknown
    AudioSamplesRef samples; // may be empty
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// The clips by name. An engine service, so it survives scene reloads. A name
// with no clip gives a silent clip of that name, and the miss is logged once.
class AudioClips {
public:
    // The engine's clips, provided empty on first use.
    static AudioClips& of(Engine& engine);

    void add(AudioClip clip);
    AudioClipRef get(std::string_view name);
    bool has(std::string_view name) const { return m_clips.contains(name); }
    std::size_t size() const { return m_clips.size(); }

private:
    std::map<std::string, AudioClipRef, std::less<>> m_clips;
    std::map<std::string, AudioClipRef, std::less<>> m_silent; // misses, kept for identity
};

} // namespace engine
