#include "engine/desktop/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float pi = 3.14159265358979f;

// A point of the quad by its share across (u, left to right) and up (v,
// bottom to top); the quad is a parallelogram under any 2D transform.
ImageVertex at(const std::array<Vec2, 4>& c, float u, float v) {
    Vec2 p = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    return {p, {u, 1 - v}};
}

void quad(std::vector<ImageVertex>& out, const std::array<Vec2, 4>& c, float u0, float v0, float u1,
          float v1) {
    if (u1 <= u0 || v1 <= v0)
        return;
    ImageVertex ll = at(c, u0, v0), ul = at(c, u0, v1), ur = at(c, u1, v1), lr = at(c, u1, v0);
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

// Where a ray from the centre at this angle leaves the unit square, as (u, v).
Vec2 edgePoint(float radians) {
    float dx = std::cos(radians), dy = std::sin(radians);
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {(dx / m + 1) / 2, (dy / m + 1) / 2};
}

void pie(std::vector<ImageVertex>& out, const std::array<Vec2, 4>& c, const ImageFill& fill) {
    // Origins 0-3 are bottom, right, top, left; angles are counter-clockwise
    // from the right, so clockwise filling goes down in angle.
    constexpr float startAngles[] = {-90, 0, 90, 180};
    float start = startAngles[std::clamp(fill.origin, 0, 3)] * pi / 180;
    float sweep = fill.amount * 2 * pi * (fill.clockwise ? -1.0f : 1.0f);
    // Boundary points at the corners the sweep passes, so the pie's edge
    // follows the rect exactly.
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        float corner = (45 + 90 * k) * pi / 180;
        float t = (corner - start) / sweep;
        if (t > 0 && t < 1)
            angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin(), angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    ImageVertex centre = at(c, 0.5f, 0.5f);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        out.insert(out.end(), {centre, at(c, a.x, a.y), at(c, b.x, b.y)});
    }
}
// The part of the unit square a straight fill shows, as u0, v0, u1, v1.
std::array<float, 4> straightPart(const ImageFill& fill) {
    if (fill.type == ImageType::Simple || fill.amount >= 1)
        return {0, 0, 1, 1};
    float f = std::clamp(std::isnan(fill.amount) ? 0.0f : fill.amount, 0.0f, 1.0f);
    bool far = fill.origin == 1;
    if (fill.method == FillMethod::Vertical)
        return far ? std::array<float, 4>{0, 1 - f, 1, 1} : std::array<float, 4>{0, 0, 1, f};
    return far ? std::array<float, 4>{1 - f, 0, 1, 1} : std::array<float, 4>{0, 0, f, 1};
}

bool isPie(const ImageFill& fill) {
    return fill.type == ImageType::Filled && fill.method == FillMethod::Radial && !(fill.amount >= 1);
}

// The first and one past the last pixel whose centres lie between a and b.
std::array<int, 2> coveredPixels(float a, float b) {
    return {static_cast<int>(std::ceil(std::min(a, b) - 0.5f)),
            static_cast<int>(std::ceil(std::max(a, b) - 0.5f))};
}

PixelRect coveredRect(float x0, float y0, float x1, float y1) {
    auto [left, right] = coveredPixels(x0, x1);
    auto [top, bottom] = coveredPixels(y0, y1);
    return {left, top, right - left, bottom - top};
}
} // namespace

std::vector<ImageVertex> imageTriangles(const std::array<Vec2, 4>& corners, const ImageFill& fill) {
    std::vector<ImageVertex> out;
    if (isPie(fill)) {
        if (fill.amount > 0)
            pie(out, corners, fill);
        return out;
    }
    auto [u0, v0, u1, v1] = straightPart(fill);
    quad(out, corners, u0, v0, u1, v1);
    return out;
}

std::optional<UprightImage> uprightImage(const std::array<Vec2, 4>& c, const ImageFill& fill) {
    // Far below a pixel, so only a true rotation or shear takes the slow path.
    constexpr float tolerance = 1e-3f;
    Vec2 across = c[3] - c[0], up = c[1] - c[0];
    if (isPie(fill) || std::fabs(across.y) > tolerance || std::fabs(up.x) > tolerance)
        return std::nullopt;
    auto [u0, v0, u1, v1] = straightPart(fill);
    auto x = [&](float u) { return c[0].x + across.x * u; };
    auto y = [&](float v) { return c[0].y + up.y * v; };
    UprightImage image{coveredRect(x(0), y(0), x(1), y(1)), {}, across.x<0, up.y> 0};
    if (u1 > u0 && v1 > v0)
        image.shown = coveredRect(x(u0), y(v0), x(u1), y(v1));
    return image;
}

} // namespace engine
