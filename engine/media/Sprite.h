#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels of a sprite, RGBA8 rows from the top. Empty in headless runs that
// never draw; the renderer asks the provider for them.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba; // 0xRRGGBBAA per pixel
};

// A picture by resource path ("Images/SD/sd_tavuni"); a sheet's sprites are
// named "<sheet>_<index>" unless the sheet names them.
struct Sprite {
    std::string name;
    std::string path;
    int width = 0; // natural size in logical units
    int height = 0;
    std::shared_ptr<const SpritePixels> pixels; // may be null
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace engine
