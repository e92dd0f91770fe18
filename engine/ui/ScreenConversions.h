#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Transform;
struct Affine;

// Conversions between screen points (pixels, origin TOP LEFT, y DOWN), world space (y up) and
// interface rectangles. A camera here looks along +z with one world unit per screen pixel and the
// screen centre on its world x and y; nullptr stands for an overlay canvas, whose world origin is the
// screen centre. These are the conventions the canvases draw and hit-test with.

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
// The world point at depth worldZ seen at a screen point.
Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint, float worldZ = 0);

// Where a screen point meets the local z = 0 plane of a world placement; false when the plane is
// seen edge-on or collapsed (scale 0).
bool ScreenPointToPlane(const Affine& world, Vec2 screenPoint, const Camera* camera, Vec2& localPoint);
// The local point of a rectangle's plane under a screen point (inside the rectangle or not); false
// when the plane cannot be hit.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint);
bool ScreenPointToLocalPointInRectangle(const Transform& transform, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec3& worldPoint);
// Whether a screen point falls inside a rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);

}  // namespace engine
