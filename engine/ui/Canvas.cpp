/*
 * Fits a root screen-space canvas to the screen and finds the canvas that governs an object.
 * Setters flag a visual change when their value differs, and those that affect placement also run
 * Refresh, which writes the object's rectangle, position and scale. Nesting is not stored: the
 * lookups climb the parents on each call, so they follow reparenting and canvases being switched
 * on or off. Refresh leaves its result in appliedScale, which GetScaleFactor reads from the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRegistry.h"

#include <cmath>

namespace engine {
namespace {

// A parent scale of zero leaves the wanted scale as it is instead of giving infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? a : a / b; }

// The object's first enabled canvas, on an active object.
Canvas* EnabledCanvas(const SceneObject& node) {
    if (!node.ActiveInHierarchy()) return nullptr;
    for (const auto& owned : node.Components())
        if (!owned->IsDestroying() && owned->Enabled() &&
            (ComponentKinds::Of(*owned) & ComponentKinds::CANVAS))
            return static_cast<Canvas*>(owned.get());
    return nullptr;
}

}  // namespace

Canvas::Canvas() { UiRegistry::Instance().Add(this); }

Canvas::~Canvas() { UiRegistry::Instance().Remove(this); }

void Canvas::Awake() {
    // Refresh gives up without a RectTransform, so one is added first.
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    Refresh();
}

void Canvas::OnEnable() {
    Refresh();
    UiRegistry::MarkVisualChange();
}

void Canvas::OnDisable() { UiRegistry::MarkVisualChange(); }

void Canvas::SetRenderMode(RenderMode value) {
    if (renderMode == value) return;
    renderMode = value;
    UiRegistry::MarkVisualChange();
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (worldCamera == camera && worldCamera.Get() == camera) return;
    worldCamera = camera;
    UiRegistry::MarkVisualChange();
    Refresh();
}

void Canvas::SetPlaneDistance(float value) {
    if (planeDistance == value) return;
    planeDistance = value;
    UiRegistry::MarkVisualChange();
    Refresh();
}

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting == value) return;
    overrideSorting = value;
    UiRegistry::MarkVisualChange();
}

void Canvas::SetSortingOrder(int value) {
    if (sortingOrder == value) return;
    sortingOrder = value;
    UiRegistry::MarkVisualChange();
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent())
        if (Canvas* canvas = EnabledCanvas(*node)) return canvas;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    // The search starts at the parent, so this canvas's own enabled state plays no part, and a
    // disabled canvas above does not make this one nested.
    return !parent || !Of(*parent);
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping, so the last canvas found, the outermost, wins.
    for (const SceneObject* node = Owner().Parent(); node; node = node->Parent())
        if (Canvas* canvas = EnabledCanvas(*node)) root = canvas;
    return root;
}

int Canvas::SortingOrderInEffect() const {
    if (overrideSorting || IsRootCanvas()) return sortingOrder;
    // Of cannot return null here, because IsRootCanvas has just found a canvas above. The
    // recursion ends at the first overriding or root canvas.
    return Of(*Owner().Parent())->SortingOrderInEffect();
}

// A nested canvas keeps an appliedScale of 1, so the root's value is the one that counts.
float Canvas::GetScaleFactor() const { return RootCanvas()->appliedScale; }

const Camera* Canvas::RenderCamera() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

bool Canvas::Refresh() {
    if (!IsActiveAndEnabled()) return false;
    auto* rect = ComponentKinds::First<RectTransform>(Owner(), ComponentKinds::RECT_TRANSFORM);
    if (!rect) return false;
    if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) {
        // A canvas that became nested or moved to world space gives up the rectangle it was
        // driving.
        rect->ReleaseCanvasDrive();
        appliedScale = 1;
        return false;
    }
    const Vec2 screen = Screen::Size();
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    float scale = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(screen) : 1;
    // The negated test also catches NaN. A screen of zero size gives a factor of 0 or NaN, and 1
    // keeps the division below finite.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const bool scaleChanged = scale != appliedScale;
    appliedScale = scale;

    Transform& transform = GetTransform();
    const uint64_t before = transform.Version();
    // With a 1600 x 1200 screen and a scale of 2 the rectangle is 800 x 600 units, which the
    // object's scale brings back to 1600 x 1200 pixels.
    const bool resized = rect->DriveAsCanvasRoot(screen * (1.0f / scale));
    Vec3 position;
    // Without a camera the position stays at the origin. The offset runs along world z, whatever
    // the camera's rotation.
    if (const Camera* camera = RenderCamera())
        position = camera->GetTransform().Position() + Vec3{0, 0, planeDistance};
    if (!(transform.Position() == position)) transform.SetPosition(position);
    const Transform* parent = transform.Parent();
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
    // Cancels the scale inherited from the parents: a factor of 2 under a parent scaled by 4 gives
    // a local scale of 0.5.
    const Vec3 localScale{SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y),
                          SafeDivide(scale, parentScale.z)};
    if (!(transform.LocalScale() == localScale)) transform.SetLocalScale(localScale);
    const bool changed = resized || scaleChanged || transform.Version() != before;
    if (changed) UiRegistry::MarkVisualChange();
    return changed;
}

}  // namespace engine
