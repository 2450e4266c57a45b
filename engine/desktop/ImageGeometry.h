#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <array>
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

} // namespace engine
