/*
 * Small value types for vectors and colours, with componentwise arithmetic, exact equality through
 * == and a tolerant comparison for computed values.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    bool operator==(const Vec3&) const = default;
    static Vec3 One() { return {1, 1, 1}; }
};

// An RGBA colour, each channel 0..1.
struct Color {
    // The defaults give opaque white.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

// The tolerance is absolute and inclusive, so it does not grow with large values; a NaN on either
// side compares as unequal.
inline bool NearlyEqual(float a, float b, float epsilon = 1e-4f) { return std::fabs(a - b) <= epsilon; }
inline bool NearlyEqual(Vec3 a, Vec3 b, float epsilon = 1e-4f) {
    // Each axis is tested alone, so two points may lie up to about 1.73 epsilon apart and still
    // match.
    return NearlyEqual(a.x, b.x, epsilon) && NearlyEqual(a.y, b.y, epsilon) && NearlyEqual(a.z, b.z, epsilon);
}

}  // namespace engine
