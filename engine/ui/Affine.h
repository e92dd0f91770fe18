#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A world placement as a 3 x 4 affine matrix (rotation and scale in the first three columns,
// translation in the last), composed top down so that drawing never walks up the hierarchy.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    // The placement of a transform relative to its parent.
    static Affine Local(const Transform& transform);
    // The placement of a transform in the world.
    static Affine World(const Transform& transform);

    Affine operator*(const Affine& o) const;
    Vec3 Apply(Vec3 p) const;
    Vec3 Origin() const { return {m[0][3], m[1][3], m[2][3]}; }
    // The world vector of one local unit along axis 0, 1 or 2.
    Vec3 Axis(int axis) const { return {m[0][axis], m[1][axis], m[2][axis]}; }
};

}  // namespace engine
