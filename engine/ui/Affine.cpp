/*
 * Turns transforms into matrices and multiplies them, so that points can be carried from local to
 * world space. World recurses to the topmost parent and multiplies downwards, parent on the left,
 * so a child's own placement acts first.
 */
#include "engine/ui/Affine.h"

#include "engine/core/Transform.h"

namespace engine {

Affine Affine::Local(const Transform& transform) {
    const Quaternion q = transform.LocalRotation();
    const Vec3 s = transform.LocalScale();
    const Vec3 t = transform.LocalPosition();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Affine a;
    // Each column is a rotated axis times its scale, which assumes a unit quaternion. A quarter
    // turn about z with x scale 2 makes the first column (0, 2, 0).
    a.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    a.m[0][1] = 2 * (xy - wz) * s.y;
    a.m[0][2] = 2 * (xz + wy) * s.z;
    a.m[0][3] = t.x;
    a.m[1][0] = 2 * (xy + wz) * s.x;
    a.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    a.m[1][2] = 2 * (yz - wx) * s.z;
    a.m[1][3] = t.y;
    a.m[2][0] = 2 * (xz - wy) * s.x;
    a.m[2][1] = 2 * (yz + wx) * s.y;
    a.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::World(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? World(*parent) * Local(transform) : Local(transform);
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The implied fourth row is 0 0 0 1, so the left translation enters only the last
            // column.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Affine::Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

}  // namespace engine
