/*
 * Holds the sprite and fill settings and turns them into a mesh and layout sizes. Setters ignore
 * an unchanged value and otherwise report through Changed; sprite and type also mark the layout,
 * because LayoutSizesAlong reads them. PopulateMesh lets ImageMesh build the shape in local
 * coordinates, then converts it to screen points for the draw list.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Changed(bool layout) {
    UiRegistry::MarkVisualChange();
    if (layout) LayoutService::MarkForRebuild(Owner());
}

void Image::SetSprite(SpriteRef value) {
    if (sprite == value) return;
    sprite = std::move(value);
    Changed(true);
}

void Image::SetType(Type value) {
    if (type == value) return;
    type = value;
    Changed(true);
}

void Image::SetFillMethod(FillMethod value) {
    if (fillMethod == value) return;
    fillMethod = value;
    Changed(false);
}

void Image::SetFillOrigin(int value) {
    if (fillOrigin == value) return;
    fillOrigin = value;
    Changed(false);
}

void Image::SetFillClockwise(bool value) {
    if (fillClockwise == value) return;
    fillClockwise = value;
    Changed(false);
}

void Image::SetFillAmount(float value) {
    // NaN needs its own case: clamp would let it through, and as it never equals itself, every
    // later call would count as a change.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (fillAmount == value) return;
    fillAmount = value;
    Changed(false);
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect == value) return;
    preserveAspect = value;
    Changed(false);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    // With both anchors at one point they span nothing, so the size delta alone sets the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size());
}

void Image::PopulateMesh(DrawList& list, const DrawContext& context) const {
    RectF rect = context.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    const Sprite* shown = sprite.get();
    const UvRect uv = ImageMesh::SpriteUv(shown);
    // Sliced images ignore the flag and cover the whole rectangle.
    if (preserveAspect && shown && type != Type::Sliced)
        rect = ImageMesh::PreserveAspect(rect, shown->Size());
    // Reused between calls; drawing runs on one thread at a time.
    thread_local ImageMeshData mesh;
    // The mesh still holds the previous image's data; clearing drops it but keeps the allocated
    // memory.
    mesh.vertices.clear();
    mesh.indices.clear();
    switch (type) {
        case Type::Simple: ImageMesh::Simple(mesh, rect, uv); break;
        case Type::Sliced:
            // Without borders there is nothing to slice, so the image is drawn as Simple.
            if (shown && shown->HasBorder()) ImageMesh::Sliced(mesh, rect, uv, *shown);
            else ImageMesh::Simple(mesh, rect, uv);
            break;
        case Type::Filled:
            // The bordered variant takes no fillClockwise, so that setting only affects sprites
            // without borders.
            if (shown && shown->HasBorder())
                ImageMesh::SlicedFilled(mesh, rect, uv, *shown, fillMethod, fillOrigin, fillAmount);
            else ImageMesh::Filled(mesh, rect, uv, fillMethod, fillOrigin, fillClockwise, fillAmount);
            break;
    }
    if (mesh.indices.empty()) return;
    std::vector<DrawVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices)
        vertices.push_back({context.ToScreen(v.position), v.uv, context.color});
    // The vertices are a fresh vector and can be moved; the indices belong to the reused mesh and
    // are passed without a move.
    list.AddMesh(shown ? shown->texture : std::string(), std::move(vertices), mesh.indices);
}

// A sliced image asks only for room for its borders: left 8 and right 12 give 20 along axis 0.
// Other types report the sprite's full size, and no sprite reports 0.
LayoutSizeValues Image::LayoutSizesAlong(int axis) const {
    if (!sprite) return {0, 0, -1};
    if (type == Type::Sliced) {
        const float borders =
            axis == 0 ? sprite->borderLeft + sprite->borderRight : sprite->borderBottom + sprite->borderTop;
        return {0, borders, -1};
    }
    return {0, axis == 0 ? sprite->Size().x : sprite->Size().y, -1};
}

}  // namespace engine
