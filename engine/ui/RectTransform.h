#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectF.h"

#include <array>
#include <cstddef>

namespace engine {

class SceneObject;

// The rectangle of an interface element, placed against its parent's rectangle by two anchors
// (fractions of the parent's size), a pivot and a size delta. The object's Transform keeps the
// position: layout moves the Transform when the anchors' reference point moves, and moving the
// Transform directly moves the anchored position with it. A parent without a RectTransform counts as
// a zero-size rectangle at its origin. Sizes are in canvas units (screen pixels / scale factor).
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value);
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value);
    // The point of the rectangle, as a fraction of its size, that sits at the object's position.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // The size beyond the span between the anchors; the size itself when the anchors meet.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // The pivot relative to the anchors' reference point, in the parent's space.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    // The lower-left corner relative to the lower-left anchor.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 value);
    // The upper-right corner relative to the upper-right anchor.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 value);

    // The rectangle in the object's own space, the pivot at the origin.
    RectF Rect() const;
    // The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    void GetWorldCorners(Vec3 corners[4]) const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners and zero offsets: the rectangle fills its parent.
    void StretchToParent();

    // Reads the parent's rectangle again: moves the object when the anchors' reference point moved
    // and updates the children when the size changed. Setters do it themselves; the layout pass does
    // it for objects that moved to another parent.
    void Recalculate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UiRegistry;
    friend class Canvas;
    friend class LayoutService;
    friend class LayoutGroup;

    // Catches up with a change of parent (made through SceneObject::SetParent).
    void Sync() const;
    bool ParentChanged() const;
    Vec2 ReferenceIn(const RectF& parentRect) const;
    Vec2 SizeIn(const RectF& parentRect) const;
    void RecalculateChildren();
    // Places the rectangle along one axis from the parent's top-left corner, as a layout group does.
    void SetLayoutAlongAxis(int axis, float position, float size, bool setSize);
    // Returns whether the rectangle changed.
    bool DriveAsCanvasRoot(Vec2 canvasSize);
    void ReleaseCanvasDrive() { drivenByCanvas = false; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Layout state: the parent and the anchors' reference point the position was last placed against.
    bool initialised = false;
    bool drivenByCanvas = false;
    const SceneObject* layoutParent = nullptr;
    Vec2 reference;
    Vec2 size;
    Vec2 appliedPivot;
    Vec2 syncedLocal;
    size_t registryIndex = 0;
};

}  // namespace engine
