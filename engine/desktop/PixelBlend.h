#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// ARGB8888 pixels with their colour premultiplied by their alpha, rows
// packed: what a software target blends (SoftwareTarget.h).
struct PremultipliedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    bool opaque = false; // every pixel's alpha 255, so a blend is a copy
};

// What the caches make for the draws they serve: renderer textures, or
// premultiplied pictures that a software target blends itself.
enum class CopyKind { Textures, Premultiplied };

// The picture of width × height straight-alpha ARGB8888 pixels, premultiplied.
PremultipliedPicture premultiply(const std::uint32_t* argb, int width, int height);

// Blends n premultiplied source pixels, their alpha times alpha / 255,
// over n target pixels of 32 bits (alpha or unused, red, green, blue from
// the top byte down): target = source + target × (1 − source alpha), each
// channel rounded. The two rows do not overlap.
void blendRow(const std::uint32_t* source, std::uint32_t* target, int n, std::uint8_t alpha = 255);

// One pixel of blendRow, a channel at a time: the reference.
std::uint32_t blendPixel(std::uint32_t source, std::uint32_t target, std::uint8_t alpha = 255);

} // namespace engine
