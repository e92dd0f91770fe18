/*
 * Draws a coloured frame around a rectangular hole and decides which taps the frame catches.
 * RefreshBounds caches the corners of both rectangles, and PopulateMesh builds the mesh from those
 * cached corners. IsRaycastLocationValid asks inner_trans directly instead. Awake fills the
 * corners once; after that they follow a moving hole only while realtimeRefresh is on, or when a
 * caller refreshes them.
 */
#include "puzzle/HightSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/ScreenConversions.h"

#include <algorithm>
#include <array>

void HightSprite::Register() {
    engine::ComponentTypes::Register<HightSprite>(
        "HightSprite", engine::FieldSet<HightSprite>()
                           .Add("color", &HightSprite::GetColor, &HightSprite::SetColor)
                           .Add("raycastTarget", &HightSprite::raycastTarget)
                           .Add("inner_trans", &HightSprite::inner_trans)
                           .Add("realtimeRefresh", &HightSprite::realtimeRefresh));
}

void HightSprite::Awake() {
    outer_trans = GetRectTransform();
    RefreshBounds();
}

void HightSprite::Update() {
    if (!realtimeRefresh) return;
    RefreshBounds();
    // New corners do not alter a mesh that is already built, so a rebuild is requested as well.
    SetVerticesDirty();
}

void HightSprite::RefreshBounds() {
    const engine::RectF outer = GetRect();
    outer_lb = {outer.x, outer.y};
    outer_rt = {outer.XMax(), outer.YMax()};
    // With no hole the inner corners keep their last values; PopulateMesh does not read them in
    // that case.
    if (!inner_trans) return;
    // The hole's corners in this graphic's own space.
    const auto corners = inner_trans->WorldCorners();
    engine::Vec2 low{corners[0].x, corners[0].y};
    engine::Vec2 high = low;
    for (const engine::Vec3& world : corners) {
        const engine::Vec3 local = GetTransform().InverseTransformPoint(world);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    inner_lb = low;
    inner_rt = high;
}

void HightSprite::PopulateMesh(engine::DrawList& list, const engine::DrawContext& context) const {
    if (!inner_trans) {
        Graphic::PopulateMesh(list, context);
        return;
    }
    // Points 0 to 3 are the outer corners and 4 to 7 the inner ones, each set running from the low
    // corner by way of high y. The index list below depends on this order.
    const std::array<engine::Vec2, 8> local = {
        outer_lb, engine::Vec2{outer_lb.x, outer_rt.y}, outer_rt, engine::Vec2{outer_rt.x, outer_lb.y},
        inner_lb, engine::Vec2{inner_lb.x, inner_rt.y}, inner_rt, engine::Vec2{inner_rt.x, inner_lb.y}};
    std::vector<engine::DrawVertex> vertices;
    vertices.reserve(local.size());
    for (const engine::Vec2& point : local)
        vertices.push_back({context.ToScreen(point), {0, 0}, context.color});
    // Two triangles fill each side of the frame: 0 1 4 and 1 4 5 make the left strip between the
    // outer and inner edges. No triangle spans 4 5 6 7 alone, which leaves the hole open.
    std::vector<uint32_t> indices = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
    list.AddMesh("", std::move(vertices), std::move(indices));
}

bool HightSprite::IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const {
    // Without a hole the whole rectangle catches taps, matching the plain mesh drawn then.
    if (!inner_trans) return true;
    return !engine::RectangleContainsScreenPoint(*inner_trans, screenPoint, eventCamera);
}
