/*
 * Gives graphics their shared behaviour: lookups of rectangle and canvas, a default quad in the
 * context's colour, and a hit test that accepts every point. Changes that affect the picture are
 * reported to UiRegistry, and enabling or disabling also marks the layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetTint(Color value) {
    // Setting the same tint again, say every frame, asks for no redraw.
    if (tint == value) return;
    tint = value;
    UiRegistry::MarkVisualChange();
}

RectTransform* Graphic::GetRectTransform() const {
    return ComponentKinds::First<RectTransform>(Owner(), ComponentKinds::RECT_TRANSFORM);
}

RectF Graphic::GetRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Rect() : RectF{};
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(Owner()); }

void Graphic::PopulateMesh(DrawList& list, const DrawContext& context) const {
    if (context.rect.width <= 0 || context.rect.height <= 0) return;
    Vec2 corners[4];
    context.Corners(context.rect, corners);
    list.AddQuad("", corners, {0, 0}, {1, 1}, context.color);
}

bool Graphic::IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

void Graphic::OnEnable() {
    UiRegistry::MarkVisualChange();
    // A graphic may also supply layout sizes, as Image does, so its coming or going can move its
    // neighbours.
    LayoutService::MarkForRebuild(Owner());
}

void Graphic::OnDisable() {
    UiRegistry::MarkVisualChange();
    LayoutService::MarkForRebuild(Owner());
}

}  // namespace engine
