/*
 * Composes world placement by walking up the parents on each call, with no cached world values.
 * The setters for world values convert to local ones and go through the local setters, which also
 * renew the version.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <atomic>

namespace engine {
namespace {

// One counter serves all transforms because Version takes the maximum along the parents. With
// separate counts, a parent going from 3 to 4 above a child at 10 would leave the maximum at 10
// and hide the move.
std::atomic<uint64_t> versionCounter{0};

float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* p = object->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 value) {
    localPosition = value;
    ownVersion = ++versionCounter;
}

// Keeps the angles as given, so they read back unchanged; SetLocalRotation derives them from the
// quaternion instead.
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler = degrees;
    localRotation = Quaternion::FromEuler(degrees);
    ownVersion = ++versionCounter;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    localEuler = rotation.ToEuler();
    ownVersion = ++versionCounter;
}

void Transform::SetLocalScale(Vec3 value) {
    localScale = value;
    ownVersion = ++versionCounter;
}

// Scales, rotates, then translates. Without rotation, x = 1 at scale 2 and position 5 gives 7,
// which the parent then transforms in turn.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 inParent = localRotation.Rotate(scaled) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first: 7 - 5 = 2, and 2 / 2 = 1. An axis with
// zero scale yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 v = localRotation.Inverse().Rotate(inParent - localPosition);
    return {SafeDivide(v.x, localScale.x), SafeDivide(v.y, localScale.y), SafeDivide(v.z, localScale.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse must be multiplied from the left;
    // quaternion products do not commute.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale;
    Vec3 p = parent->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    object->SetParent(parent ? &parent->Object() : nullptr, worldPositionStays);
}

uint64_t Transform::Version() const {
    uint64_t version = ownVersion;
    for (const Transform* p = Parent(); p; p = p->Parent()) version = std::max(version, p->ownVersion);
    return version;
}

}  // namespace engine
