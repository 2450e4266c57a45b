/*
 * Small value types for positions, sizes and colours, with arithmetic that works component by
 * component and returns new values. Vec2 converts to Vec3 implicitly, so the two can be mixed
 * where a Vec3 is expected.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Scales each axis separately; this is not a dot product.
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Exact float comparison with no tolerance, so results reached by different sums may compare
    // unequal.
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Without an explicit z, a converted Vec2 lies at z 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
};

// Rotates v about the z axis by the given degrees.
inline Vec3 rotateZ(Vec3 v, float degrees) {
    // Returns unrotated vectors bit for bit and skips the trigonometry.
    if (degrees == 0)
        return v;
    float rad = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    // Positive angles turn x towards y: (1, 0, 5) by 90 degrees gives about (0, 1, 5), with z
    // untouched.
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

} // namespace engine
