/*
 * Makes clip samples at most once, on first read, and hands out shared clips by name, with a
 * silent one for each unknown name.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/ProvidedService.h"

namespace engine {

AudioSamplesRef::AudioSamplesRef(std::shared_ptr<const AudioSamples> ready) {
    if (!ready)
        return;
    m_state = std::make_shared<State>();
    // Uses up the once flag, so get() does not call the maker, which is empty here.
    std::call_once(m_state->once, [&] { m_state->samples = std::move(ready); });
}

AudioSamplesRef AudioSamplesRef::deferred(std::function<AudioSamples()> make) {
    AudioSamplesRef ref;
    ref.m_state = std::make_shared<State>();
    ref.m_state->make = std::move(make);
    return ref;
}

const AudioSamples* AudioSamplesRef::get() const {
    if (!m_state)
        return nullptr;
    // Concurrent readers wait for the one result; if the maker throws, the next read tries again.
    std::call_once(m_state->once, [this] {
        m_state->samples = std::make_shared<const AudioSamples>(m_state->make());
        m_state->make = nullptr;
    });
    return m_state->samples.get();
}

AudioClips& AudioClips::of(Engine& engine) { return providedService<AudioClips>(engine); }

void AudioClips::add(AudioClip clip) {
    std::string name = clip.name;
    // Later lookups find the real clip; references already handed out stay silent.
    m_silent.erase(name);
    m_clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

AudioClipRef AudioClips::get(std::string_view name) {
    if (auto it = m_clips.find(name); it != m_clips.end())
        return it->second;
    if (auto it = m_silent.find(name); it != m_silent.end())
        return it->second;
    logError("Audio clip not found: \"" + std::string(name) + "\"; it plays silent.");
    auto silent = std::make_shared<const AudioClip>(AudioClip{std::string(name), {}, 0, nullptr});
    // Storing the miss is what keeps the error to one per name.
    m_silent.emplace(std::string(name), silent);
    return silent;
}

} // namespace engine
