/*
 * Maps points between the screen, the world and the local plane of a rectangle. The two basic
 * conversions shift by the camera centre and half the screen size and flip y; the plane test
 * builds on them by solving for local coordinates. The rectangle functions all reduce to that
 * test, so they agree on what counts as a hit.
 */
#include "engine/ui/ScreenConversions.h"

#include "engine/core/Transform.h"
#include "engine/ui/Affine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <cmath>

namespace engine {
namespace {

// Planes whose projected area is below this fraction of their true area count as edge-on.
constexpr float MINIMUM_PROJECTED_FRACTION = 1e-5f;

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Without a camera the centre is (0, 0), which puts the world origin mid-screen.
Vec2 CameraCentre(const Camera* camera) {
    if (!camera) return {};
    const Vec3 p = camera->GetTransform().Position();
    return {p.x, p.y};
}

}  // namespace

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
    const Vec2 centre = CameraCentre(camera);
    const Vec2 screen = Screen::Size();
    // On a 720 x 1280 screen with no camera, world (100, 200) gives (360 + 100, 640 - 200) = (460,
    // 440).
    return {screen.x * 0.5f + (world.x - centre.x), screen.y * 0.5f - (world.y - centre.y)};
}

Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screenPoint, float worldZ) {
    const Vec2 centre = CameraCentre(camera);
    const Vec2 screen = Screen::Size();
    // The inverse of WorldToScreenPoint in x and y. Depth does not affect them, as there is no
    // perspective, so worldZ is passed straight through.
    return {centre.x + screenPoint.x - screen.x * 0.5f, centre.y + screen.y * 0.5f - screenPoint.y, worldZ};
}

bool ScreenPointToPlane(const Affine& world, Vec2 screenPoint, const Camera* camera, Vec2& localPoint) {
    const Vec3 target = ScreenToWorldPoint(camera, screenPoint);
    const Vec3 origin = world.Origin();
    const Vec3 ex = world.Axis(0);
    const Vec3 ey = world.Axis(1);
    // The signed area spanned by the two local axes as seen on screen; it nears zero as the plane
    // turns edge-on.
    const float det = ex.x * ey.y - ey.x * ex.y;
    const float area = Length(ex) * Length(ey);
    // The comparison is relative to the axis lengths, so a tiny but face-on rectangle is still
    // hit. The first test catches an axis scaled to zero, and the negations refuse NaN as well.
    if (!(area > 0) || !(std::fabs(det) > MINIMUM_PROJECTED_FRACTION * area)) return false;
    const float dx = target.x - origin.x;
    const float dy = target.y - origin.y;
    // Cramer's rule for origin + x * ex + y * ey = target. With ex = (2, 0), ey = (0, 2) and an
    // offset of (10, 6), det is 4 and the local point is (20 / 4, 12 / 4) = (5, 3).
    localPoint = {(dx * ey.y - ey.x * dy) / det, (ex.x * dy - dx * ex.y) / det};
    return true;
}

bool ScreenPointToLocalPointInRectangle(const Transform& transform, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint) {
    return ScreenPointToPlane(Affine::World(transform), screenPoint, camera, localPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint) {
    rect.Rect();  // catches up with a change of parent before the transform is read
    return ScreenPointToLocalPointInRectangle(rect.GetTransform(), screenPoint, camera, localPoint);
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec3& worldPoint) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Going back through the transform gives the depth of a tilted plane at that point, which the
    // screen point alone lacks.
    worldPoint = rect.GetTransform().TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.Rect().Contains(local);
}

}  // namespace engine
