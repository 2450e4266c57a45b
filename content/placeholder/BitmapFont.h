#pragma once

#include "content/placeholder/PixelCanvas.h"

#include <string_view>

namespace placeholder {

// A 5 × 7 pixel font for the words and digits drawn into placeholder art.
// Upper-case letters, digits and a few signs; other characters draw as a gap.
class BitmapFont {
public:
    static constexpr int glyphWidth = 5;
    static constexpr int glyphHeight = 7;

    // Width in canvas pixels of the text drawn at this cell size.
    static float measure(std::string_view text, float cell);
    // Draws with the top left at (x, y); each font pixel is cell × cell.
    static void draw(PixelCanvas& canvas, std::string_view text, float x, float y, float cell, Rgba c);
    // Centred on (cx, cy), the cell chosen so the text fits the width.
    static void drawCentred(PixelCanvas& canvas, std::string_view text, float cx, float cy, float maxWidth,
                            float maxCell, Rgba c);
    static bool hasGlyph(char ch);
};

} // namespace placeholder
