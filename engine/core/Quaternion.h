#pragma once

#include "engine/core/Math.h"

namespace engine {

// A unit rotation. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion FromEuler(Vec3 degrees);
    Vec3 ToEuler() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vec3 Rotate(Vec3 v) const;
};

}  // namespace engine
