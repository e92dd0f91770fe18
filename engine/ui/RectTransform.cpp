/*
 * Turns anchors, pivot and size delta into a size and a local position, and keeps both in step
 * with the parent's rectangle. The anchor, pivot and size setters first catch up with a changed
 * parent through Sync, then store the value and run Recalculate, which passes a change of size or
 * pivot on to layout and to the children. The anchored position is not stored: it is the
 * transform's local position minus the reference point of the last Recalculate.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Without a parent rectangle the result is empty, so anchors add nothing and the size is just
// sizeDelta. Rect() syncs the parent first, so a stale chain is brought up to date from the top
// down.
RectF ParentRect(const SceneObject* parent) {
    if (!parent) return {};
    const auto* rect = ComponentKinds::First<RectTransform>(*parent, ComponentKinds::RECT_TRANSFORM);
    return rect ? rect->Rect() : RectF{};
}

}  // namespace

RectTransform::RectTransform() {
    UiRegistry::Instance().Add(this);
    // Creates the service if needed, so its frame hook exists as soon as a rectangle does.
    LayoutService::Instance();
}

RectTransform::~RectTransform() { UiRegistry::Instance().Remove(this); }

bool RectTransform::ParentChanged() const { return !initialised || Owner().Parent() != layoutParent; }

void RectTransform::Sync() const {
    if (ParentChanged()) const_cast<RectTransform*>(this)->Recalculate();
}

// The point that anchored positions are measured from: the pivot's share of the way between the
// anchors. In a parent from x -100 with width 200, anchors 0 and 1 with pivot 0.5 give x 0.
Vec2 RectTransform::ReferenceIn(const RectF& parentRect) const {
    const Vec2 mid{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parentRect.x + parentRect.width * mid.x, parentRect.y + parentRect.height * mid.y};
}

// Anchors 0 and 1 with a sizeDelta of -20 in a parent 200 wide give a width of 180.
Vec2 RectTransform::SizeIn(const RectF& parentRect) const {
    return sizeDelta + Mul(anchorMax - anchorMin, parentRect.Size());
}

void RectTransform::Recalculate() {
    const SceneObject* parent = Owner().Parent();
    const RectF parentRect = ParentRect(parent);
    const Vec2 newReference = ReferenceIn(parentRect);
    const Vec2 newSize = SizeIn(parentRect);
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    Vec2 target{local.x, local.y};
    // The first run takes the local position as it finds it, and a canvas root keeps its own.
    if (initialised && !drivenByCanvas) {
        if (parent != layoutParent) {
            // Parenting that kept the local position keeps the anchored position; parenting that kept
            // the world position keeps the object where it is.
            if (local.x == syncedLocal.x && local.y == syncedLocal.y)
                target = newReference + (syncedLocal - reference);
        } else {
            // The object follows its reference point: if that moves from 100 to 150, a child at
            // 120 goes to 170 and its anchored position stays 20.
            target = target + (newReference - reference);
        }
    }
    if (target.x != local.x || target.y != local.y) transform.SetLocalPosition({target.x, target.y, local.z});
    // Compared before the fields below are overwritten. The pivot counts too, because it shifts
    // the rectangle that children measure against.
    const bool shapeChanged = !initialised || !(newSize == size) || !(pivot == appliedPivot);
    // This state must be stored before the children are visited. They ask for this Rect(), and its
    // Sync would otherwise still see an outdated parent and recalculate again without end.
    initialised = true;
    layoutParent = parent;
    reference = newReference;
    syncedLocal = target;
    size = newSize;
    appliedPivot = pivot;
    // After a mere move the children keep their local positions, so nothing below needs work.
    if (!shapeChanged) return;
    UiRegistry::MarkVisualChange();
    LayoutService::MarkForRebuild(Owner());
    RecalculateChildren();
}

void RectTransform::RecalculateChildren() {
    const SceneObject& node = Owner();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* child =
                ComponentKinds::First<RectTransform>(*node.Child(i), ComponentKinds::RECT_TRANSFORM))
            child->Recalculate();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    Sync();
    if (value == anchorMin) return;
    anchorMin = value;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    Sync();
    if (value == anchorMax) return;
    anchorMax = value;
    Recalculate();
}

void RectTransform::SetPivot(Vec2 value) {
    Sync();
    if (value == pivot) return;
    pivot = value;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Sync();
    if (value == sizeDelta) return;
    sizeDelta = value;
    Recalculate();
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    const Vec3 local = GetTransform().LocalPosition();
    return Vec2{local.x, local.y} - reference;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Sync();
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    const Vec2 target = reference + value;
    if (target.x != local.x || target.y != local.y) transform.SetLocalPosition({target.x, target.y, local.z});
    // Lets a later change of parent tell whether the local position was kept.
    syncedLocal = target;
}

// The rectangle's minimum corner measured from the minimum anchor. An anchored position of 10 with
// sizeDelta 40 and pivot 0.5 gives -10, and OffsetMax gives 30.
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(sizeDelta, Vec2{1, 1} - pivot); }

// Moves the minimum corner and leaves the maximum one in place. From those numbers, a value of 0
// makes the offset 10, sizeDelta 30 and the anchored position 15, so OffsetMax is still 30.
void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 anchored = AnchoredPosition();
    const Vec2 offset = value - (anchored - Mul(sizeDelta, pivot));
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchored + Mul(offset, Vec2{1, 1} - pivot));
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 anchored = AnchoredPosition();
    const Vec2 offset = value - (anchored + Mul(sizeDelta, Vec2{1, 1} - pivot));
    SetSizeDelta(sizeDelta + offset);
    // The pivot's share of the growth moves the object, which holds the minimum corner still.
    SetAnchoredPosition(anchored + Mul(offset, pivot));
}

// In local space the pivot is the origin: a size of 200 by 100 with a centred pivot starts at
// -100, -50.
RectF RectTransform::Rect() const {
    Sync();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The order is bottom left, top left, top right, bottom right.
std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const RectF r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const auto found = WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = found[static_cast<size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Sync();
    const int a = static_cast<int>(axis);
    const Vec2 parentSize = ParentRect(Owner().Parent()).Size();
    Vec2 delta = sizeDelta;
    Vec2 span = anchorMax - anchorMin;
    // SizeIn solved for sizeDelta: a width of 300 with anchors 0 and 1 in a parent 200 wide needs
    // 100.
    At(delta, a) = value - At(span, a) * (a == 0 ? parentSize.x : parentSize.y);
    SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
    Sync();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    Recalculate();
    // Comes after Recalculate because it is measured from the new reference point.
    SetAnchoredPosition({0, 0});
}

// The position is the distance from the parent's left or top edge to the child's near edge. Both
// anchors sit on the top left corner, so sizeDelta is the size itself.
void RectTransform::SetLayoutAlongAxis(int axis, float position, float value, bool setSize) {
    Sync();
    const Vec2 topLeft{0, 1};
    Vec2 delta = sizeDelta;
    if (setSize) At(delta, axis) = value;
    if (!(anchorMin == topLeft) || !(anchorMax == topLeft) || !(delta == sizeDelta)) {
        anchorMin = topLeft;
        anchorMax = topLeft;
        sizeDelta = delta;
        Recalculate();
    }
    const float extent = At(delta, axis);
    Vec2 anchored = AnchoredPosition();
    // Local y points up, so distances from the top are negative. Position 10 and extent 40 with
    // pivot 0.5 give 30 across, or -30 down.
    At(anchored, axis) = axis == 0 ? position + extent * pivot.x : -position - extent * (1 - pivot.y);
    SetAnchoredPosition(anchored);
}

bool RectTransform::DriveAsCanvasRoot(Vec2 canvasSize) {
    // From here on Recalculate leaves the local position alone.
    drivenByCanvas = true;
    const Vec2 centre{0.5f, 0.5f};
    if (anchorMin == centre && anchorMax == centre && pivot == centre && sizeDelta == canvasSize &&
        !ParentChanged())
        return false;
    anchorMin = centre;
    anchorMax = centre;
    pivot = centre;
    sizeDelta = canvasSize;
    Recalculate();
    return true;
}

void RectTransform::OnEnable() { LayoutService::MarkForRebuild(Owner()); }

void RectTransform::OnDisable() { LayoutService::MarkForRebuild(Owner()); }

void RectTransform::OnDestroy() {
    // Children now measure against no rectangle (GetComponent skips a component being destroyed).
    if (!Owner().IsDestroying()) RecalculateChildren();
}

}  // namespace engine
