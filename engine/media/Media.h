#pragma once

#include "engine/media/AudioBackend.h"
#include "engine/media/SpriteProvider.h"

#include <memory>

namespace engine {

class Engine;

struct MediaBackends {
    std::unique_ptr<SpriteProvider> sprites; // null: placeholders
    std::unique_ptr<AudioBackend> audio;     // null: recording
};

// Provides the sprites, clips and mixer services and adds the systems that
// drive tweens and sweep ended voices. Call once per engine, before the
// first frame.
void installMedia(Engine& engine, MediaBackends backends = {});

} // namespace engine
