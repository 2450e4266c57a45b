#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

// 8-bit colour channels; a is straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    auto operator<=>(const Rgba8&) const = default;
};

// A rendered line block whose alpha channel is the glyphs' coverage
// (ARGB8888, rows `pitch` pixels apart); its colour channels are unused.
struct Coverage {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// How a picture's colour channels relate to its alpha.
enum class Alpha { Straight, Premultiplied };

// ARGB8888 pixels, rows packed; its top left sits at (left, top) from the
// glyphs' block's top left.
struct TextPicture {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// The text in its colours, ready to be blended as it is: the glyphs in
// `colour` over the rim in `rimColour` (coverage times the rim's alpha),
// whose block reaches `inset` pixels out left and up of the glyphs'.
// Blending this one picture gives the pixels of blending the rim and then
// the glyphs, with half the pixels and no colour to apply per pixel.
// Without a rim it is the glyphs alone. The picture is cut to the pixels
// that show, so no copy walks the empty margins of the lines. The
// colours' alpha is ignored for the glyphs (the text's alpha is applied
// when drawn) and kept for the rim.
TextPicture composeText(Alpha alpha, const Coverage& glyphs, Rgba8 colour, const Coverage* rim = nullptr,
                        Rgba8 rimColour = {}, int inset = 0);

} // namespace engine
