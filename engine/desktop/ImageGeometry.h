#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

// A corner of a drawn triangle: a position in whatever space the quad's
// corners were given in, and a texture coordinate (0, 0 top-left of the
// sprite, 1, 1 bottom-right).
struct ImageVertex {
    Vec2 position;
    Vec2 uv;
};

struct ImageFill {
    ImageType type = ImageType::Simple;
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// Triangles (three vertices each) covering the part of the quad an image
// shows. Corners are lower-left, upper-left, upper-right, lower-right, as
// worldCorners gives them; a filled image shows only its fill amount,
// cut horizontally, vertically or as a pie from its origin.
std::vector<ImageVertex> imageTriangles(const std::array<Vec2, 4>& corners, const ImageFill& fill);

// Whole output pixels, origin top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// An image whose quad is an upright rectangle in output pixels, so it can
// be copied as a rectangle instead of rasterised as triangles: the pixels
// the whole quad covers, the part its fill shows, and whether the sprite
// runs right to left or bottom to top.
struct UprightImage {
    PixelRect whole;
    PixelRect shown;
    bool mirrorX = false;
    bool mirrorY = false;
};

// Null when the quad (corners in output pixels, y down) is rotated or
// sheared, or the fill is a pie. Pixels count as covered by their centres,
// as the triangles would cover them.
std::optional<UprightImage> uprightImage(const std::array<Vec2, 4>& pixelCorners, const ImageFill& fill);

} // namespace engine
