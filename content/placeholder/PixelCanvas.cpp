/*
 * Draws soft-edged shapes into a small RGBA raster and packs the result for a sprite. Each shape
 * supplies a function that gives the coverage at a pixel centre, mostly from a signed distance to
 * its outline. fillShape runs that function over the shape's bounding box and hands each covered
 * pixel to blend, which composites the colour over what is already there. Later shapes therefore
 * lie on top of earlier ones. The colour helpers work on plain Rgba values and don't touch a
 * canvas.
 */
#include "content/placeholder/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace placeholder {

namespace {
// Clamping comes before the cast, as converting an out-of-range float to a byte is undefined.
// Adding 0.5 rounds to nearest, and 255.5 still truncates to 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Coverage of a pixel whose centre lies at signed distance d from an edge
// (negative inside).
float coverageOf(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
} // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    // The bytes are promoted to int, so y - x may be negative when a channel darkens.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return toByte(x + (y - x) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Factors below 1 scale the channels towards black; from 1 up, the excess is the share of white.
// With 1.45 a channel of 100 becomes 100 + 155 * 0.45, rounded to 170, and 2 or more gives white.
// Alpha is kept either way.
Rgba shade(Rgba c, float factor) {
    if (factor >= 1)
        return mix(c, {255, 255, 255, c.a}, std::min(factor - 1, 1.0f));
    return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
}

Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

Rgba fromHsv(float hue, float saturation, float value) {
    // The second fmod brings negative hues into range: -30 becomes 330. The sector number below is
    // therefore 0 to 5, with 5 handled by default.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
    float c = value * saturation;
    float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {toByte((r + m) * 255), toByte((g + m) * 255), toByte((b + m) * 255), 255};
}

// Sizes below 1 are raised to 1, so the raster has at least one pixel. The pixel count uses the
// clamped members, which relies on m_width and m_height being declared before m_pixels.
PixelCanvas::PixelCanvas(int width, int height, Rgba fill)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width * m_height), fill) {}

// Source-over blending with colours that are not premultiplied by alpha. Pixels outside the canvas
// are ignored.
void PixelCanvas::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    float sa = c.a / 255.0f * coverage;
    if (sa <= 0)
        return;
    Rgba& d = m_pixels[static_cast<std::size_t>(y * m_width + x)];
    // Opaque and fully covered: the formula below gives c exactly.
    if (sa >= 1) {
        d = c;
        return;
    }
    float da = d.a / 255.0f;
    // oa is above zero because sa is, so the division below is defined. Over a fully transparent
    // pixel the old colour drops out: half-covered opaque red stays pure red with alpha 128.
    float oa = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t dst) {
        return toByte((s * sa + dst * da * (1 - sa)) / oa);
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), toByte(oa * 255)};
}

template <class Coverage>
void PixelCanvas::fillShape(float x0, float y0, float x1, float y1, Rgba c, Coverage&& coverage) {
    // The box is widened by a pixel because the soft edge reaches half a pixel past the outline,
    // then clipped to the canvas. A shape wholly outside leaves an empty range.
    int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int right = std::min(m_width - 1, static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(m_height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (float cov = coverage(x + 0.5f, y + 0.5f); cov > 0)
                blend(x, y, c, cov);
}

void PixelCanvas::fillRect(float x, float y, float w, float h, Rgba c) { fillRoundedRect(x, y, w, h, 0, c); }

// Width and height must not be negative, since clamp needs its upper bound at or above zero. A
// radius of 0 gives square corners, which is how fillRect uses it.
void PixelCanvas::fillRoundedRect(float x, float y, float w, float h, float radius, Rgba c) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    float cx = x + w / 2, cy = y + h / 2;
    fillShape(x, y, x + w, y + h, c, [&](float px, float py) {
        // Distances are taken from an inner box shrunk by radius. At the centre of a 10 by 10 box
        // with radius 2, qx and qy are both -3, and the result is -3 - 2 = -5, five pixels inside.
        float qx = std::fabs(px - cx) - (w / 2 - radius);
        float qy = std::fabs(py - cy) - (h / 2 - radius);
        // hypot with a zero side is the other side exactly; only corners need it.
        float outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max({qx, qy, 0.0f});
        return coverageOf(outside + std::min(std::max(qx, qy), 0.0f) - radius);
    });
}

void PixelCanvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0)
        return;
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
        // k is 1 on the outline. Scaling k - 1 by the smaller radius approximates a distance in
        // pixels; it is exact for a circle.
        float k = std::hypot((px - cx) / rx, (py - cy) / ry);
        return coverageOf((k - 1) * std::min(rx, ry));
    });
}

void PixelCanvas::strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba c) {
    if (rx <= 0 || ry <= 0)
        return;
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
        float k = std::hypot((px - cx) / rx, (py - cy) / ry);
        // The band runs from the outline inwards by thickness, so a stroke doesn't grow past rx
        // and ry, apart from the soft edge.
        return coverageOf(std::fabs((k - 1) * std::min(rx, ry) + thickness / 2) - thickness / 2);
    });
}

void PixelCanvas::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    // Orient counter-clockwise so every edge's inside is on the same side.
    if ((x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0) < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        float len = std::hypot(bx - ax, by - ay);
        return len == 0 ? 0 : -((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / len;
    };
    fillShape(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}),
              c, [&](float px, float py) {
                  // Each edge gives a negative distance on its inner side, so the largest of the
                  // three is negative only when the point is inside all of them.
                  float d = std::max({edge(x0, y0, x1, y1, px, py), edge(x1, y1, x2, y2, px, py),
                                      edge(x2, y2, x0, y0, px, py)});
                  return coverageOf(d);
              });
}

// Replaces every pixel, unlike the shape calls, so it has to come before anything that should stay
// visible.
void PixelCanvas::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < m_height; ++y) {
        Rgba c = mix(top, bottom, m_height > 1 ? static_cast<float>(y) / (m_height - 1) : 0);
        std::fill_n(m_pixels.begin() + y * m_width, m_width, c);
    }
}

engine::SpritePixels PixelCanvas::toSpritePixels() const {
    engine::SpritePixels out;
    out.width = m_width;
    out.height = m_height;
    out.rgba.reserve(m_pixels.size());
    for (Rgba p : m_pixels)
        out.rgba.push_back(static_cast<std::uint32_t>(p.r) << 24 | static_cast<std::uint32_t>(p.g) << 16 |
                           static_cast<std::uint32_t>(p.b) << 8 | p.a);
    return out;
}

} // namespace placeholder
