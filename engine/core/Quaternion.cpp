/*
 * Builds, combines and applies rotations: FromEuler turns degrees into a quaternion, the product
 * chains rotations, and ToEuler recovers angles. The formulas assume unit length, and nothing here
 * renormalises. FromEuler and ToEuler must keep the same axis order, or round trips break.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(Vec3 axis, float degrees) {
    const float half = degrees * DEG_TO_RAD * 0.5f;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// Angles in [0, 360), with values within rounding of 360 folded to 0.
float NormaliseDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to 360.0f itself, which would fall outside
    // the half-open range.
    if (d > 359.9995f) d = 0;
    return d;
}

}  // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::FromEuler(Vec3 degrees) {
    return AxisAngle({0, 1, 0}, degrees.y) * AxisAngle({1, 0, 0}, degrees.x) *
           AxisAngle({0, 0, 1}, degrees.z);
}

Vec3 Quaternion::ToEuler() const {
    // Inverse of FromEuler's y * x * z order.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0;
    float ez = 0;
    // Beyond about 89.2 degrees of x, y and z turn about nearly the same axis, so the other branch
    // leaves z at 0 and gives the whole turn to y.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {NormaliseDegrees(ex * RAD_TO_DEG), NormaliseDegrees(ey * RAD_TO_DEG),
            NormaliseDegrees(ez * RAD_TO_DEG)};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // Expands q * v * inverse(q) for a unit q: 90 degrees about y takes (0, 0, 1) to (1, 0, 0).
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

}  // namespace engine
