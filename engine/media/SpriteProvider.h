#pragma once

#include "engine/media/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Where sprites come from: files on the desktop, generated placeholders in
// headless runs. Called on the main loop only.
class SpriteProvider {
public:
    virtual ~SpriteProvider() = default;
    // The sprite at a resource path ("Images/medal"); null when there is none.
    virtual SpriteRef load(std::string_view path) = 0;
    // Every sprite of the sheet at path, in sheet order; empty when there is none.
    virtual std::vector<SpriteRef> loadSheet(std::string_view path) = 0;
    // Pixels for drawing; null when this provider has none. Only a renderer asks.
    virtual std::shared_ptr<const SpritePixels> pixels(const Sprite& sprite) = 0;
};

// The sprite's own name: the last component of its path ("sd_tavuni").
std::string spriteNameOf(std::string_view path);

} // namespace engine
