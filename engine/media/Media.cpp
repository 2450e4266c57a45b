#include "engine/media/Media.h"

#include "engine/core/Engine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/Sprites.h"
#include "engine/media/Tween.h"

namespace engine {

namespace {

// Stops voices whose source went away: after each frame's rendering, and
// once a reloaded scene has replaced every source.
class AudioSweepSystem final : public EngineSystem {
public:
    void afterFrame(Engine& engine) override { AudioMixer::of(engine).sweep(); }
    void onSceneLoaded(Engine& engine) override { AudioMixer::of(engine).sweep(); }
};

} // namespace

void installMedia(Engine& engine, MediaBackends backends) {
    Sprites::of(engine).setProvider(std::move(backends.sprites));
    AudioClips::of(engine);
    AudioMixer::of(engine).setBackend(std::move(backends.audio));
    if (!engine.system<TweenSystem>())
        engine.addSystem(std::make_unique<TweenSystem>());
    if (!engine.system<AudioSweepSystem>())
        engine.addSystem(std::make_unique<AudioSweepSystem>());
}

} // namespace engine
