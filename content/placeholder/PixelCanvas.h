#pragma once

#include "engine/media/Sprite.h"

#include <cstdint>
#include <vector>

namespace placeholder {

// An 8-bit colour; alpha 255 is opaque.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(Rgba, Rgba) = default;
};

Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor); // factor > 1 lightens towards white
Rgba withAlpha(Rgba c, std::uint8_t a);
// Hue in degrees, saturation and value in [0, 1].
Rgba fromHsv(float hue, float saturation, float value);

// A small raster to draw placeholder art into. Shapes are blended over what
// is there with a one-pixel soft edge, so scaled sprites don't look jagged.
// Coordinates are in pixels from the top left.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

    void blend(int x, int y, Rgba c, float coverage = 1.0f);
    void fillRect(float x, float y, float w, float h, Rgba c);
    void fillRoundedRect(float x, float y, float w, float h, float radius, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba c);
    void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    // Top-to-bottom blend of two colours over the whole canvas.
    void verticalGradient(Rgba top, Rgba bottom);

    engine::SpritePixels toSpritePixels() const;

private:
    template <class Coverage>
    void fillShape(float x0, float y0, float x1, float y1, Rgba c, Coverage&& coverage);

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

} // namespace placeholder
