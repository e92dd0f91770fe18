#pragma once

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

#include <cstdint>

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent: local position, rotation (Euler degrees)
// and scale, and the world placement they compose to.
class Transform {
public:
    explicit Transform(SceneObject& owner) : object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *object; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    Vec3 LocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // The world scale, ignoring any skew that rotation under non-uniform scale adds.
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Moves the object under a new parent (nullptr: a root of the scene), keeping either its
    // world placement or its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Goes up whenever this transform or any parent moves; drawing and layout compare it.
    uint64_t Version() const;

private:
    void Touch() { ++ownVersion; }

    SceneObject* object;
    Vec3 localPosition;
    Vec3 localEuler;
    Quaternion localRotation;
    Vec3 localScale = Vec3::One();
    uint64_t ownVersion = 0;
};

}  // namespace engine
