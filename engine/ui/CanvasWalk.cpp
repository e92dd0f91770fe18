/*
 * Flattens the canvas hierarchy into a back-to-front list of graphics with their placement, clip,
 * alpha and tap state worked out. Run seeds one batch per active root canvas and Visit descends
 * each, passing State by value so that siblings do not see one another's changes. A nested canvas
 * that overrides sorting is queued as a further batch instead of being entered in place. When all
 * batches have their range of entries, the ranges are copied out in sorting order. Clip indices in
 * the entries hold only for the clips of the same Run.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>

namespace engine {

void CanvasWalk::Run() {
    batches.clear();
    entries.clear();
    ordered.clear();
    clips.clear();
    for (const Canvas* canvas : UiRegistry::Instance().Canvases()) {
        if (!canvas->IsActiveAndEnabled() || canvas->IsDestroying() || !canvas->IsRootCanvas()) continue;
        const SceneObject& root = canvas->Owner();
        if (root.IsDestroying()) continue;
        Batch batch;
        batch.root = &root;
        const Transform* parent = root.GetTransform().Parent();
        // Only the parent's placement is taken, because Visit multiplies in the root's own
        // transform.
        if (parent) batch.parentWorld = Affine::World(*parent);
        batch.state.canvas = canvas;
        batch.state.camera = canvas->RenderCamera();
        batch.state.sortingOrder = canvas->GetSortingOrder();
        batches.push_back(batch);
    }
    // Visiting a batch may discover nested batches; each one's entries stay contiguous.
    for (size_t i = 0; i < batches.size(); ++i) {
        batches[i].begin = entries.size();
        // A copy, because Visit may append to batches and move its storage, which would leave a
        // reference dangling.
        const Batch batch = batches[i];
        Visit(*batch.root, batch.parentWorld, batch.state, true);
        batches[i].end = entries.size();
    }
    order.resize(batches.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stability keeps equal orders in batch order: batches with orders 0, 5, 0 come out as 0, 2,
    // 1. A nested batch is appended after all the roots, so it draws over roots of equal order.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return batches[a].state.sortingOrder < batches[b].state.sortingOrder;
    });
    ordered.reserve(entries.size());
    for (size_t index : order)
        for (size_t e = batches[index].begin; e < batches[index].end; ++e) ordered.push_back(entries[e]);
}

// Reads the object's components first, then records its graphics, then descends. A group, canvas
// or mask therefore applies to graphics on its own object, whatever the order of the components.
void CanvasWalk::Visit(const SceneObject& object, const Affine& parentWorld, State state, bool batchRoot) {
    const State incoming = state;
    const Affine world = parentWorld * Affine::Local(object.GetTransform());
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    const RectMask2D* mask = nullptr;
    bool hasGraphic = false;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (component->IsDestroying()) continue;
        const unsigned kinds = ComponentKinds::Of(*component);
        // Tested before the enabled check, so a RectTransform supplies the rectangle even when
        // disabled.
        if (kinds & ComponentKinds::RECT_TRANSFORM) {
            rect = static_cast<const RectTransform*>(component);
        } else if (!component->Enabled()) {
            continue;
        } else if (kinds & ComponentKinds::GRAPHIC) {
            hasGraphic = true;
        } else if (kinds & ComponentKinds::CANVAS) {
            if (!canvas) canvas = static_cast<const Canvas*>(component);
        } else if (kinds & ComponentKinds::CANVAS_GROUP) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            if (group->ignoreParentGroups) {
                // Replaces what came from above instead of combining with it: under an alpha of
                // 0.5, a group at 0.8 gives 0.8 here and 0.4 in the other branch.
                state.alpha = group->GetAlpha();
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->GetAlpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (kinds & ComponentKinds::RECT_MASK) {
            if (!mask) mask = static_cast<const RectMask2D*>(component);
        }
    }
    // batchRoot is true when the object is visited as the start of its batch; without that test
    // the canvas would queue itself again without end.
    if (canvas && !batchRoot && canvas->GetOverrideSorting()) {
        // Drawn in a batch of its own at its own order; the groups and clips above it still apply,
        // and its own object's groups when the batch is visited.
        Batch nested;
        nested.root = &object;
        // The parent's placement, not world, since the later visit applies this object's transform
        // again.
        nested.parentWorld = parentWorld;
        // The state from before this object's groups were applied. Passing on the changed one
        // would count them twice, turning an alpha of 0.5 into 0.25.
        nested.state = incoming;
        nested.state.canvas = canvas;
        nested.state.sortingOrder = canvas->GetSortingOrder();
        batches.push_back(nested);
        return;
    }
    if (canvas) state.canvas = canvas;
    const RectF ownRect = rect ? rect->Rect() : RectF{};
    if (mask && rect) {
        // The new clip links to the one around it by index, so a parent always has a lower index
        // than its child and the links survive growth of the vector.
        clips.push_back({mask, state.camera, world, ownRect, state.clip});
        state.clip = static_cast<int>(clips.size()) - 1;
    }
    // A second pass, skipped for objects without an enabled graphic, because the state is final
    // only after the first.
    for (size_t i = 0; hasGraphic && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (component->IsDestroying() || !component->Enabled()) continue;
        if (!(ComponentKinds::Of(*component) & ComponentKinds::GRAPHIC)) continue;
        auto* graphic = static_cast<Graphic*>(component);
        WalkEntry entry;
        entry.graphic = graphic;
        entry.canvas = state.canvas;
        entry.camera = state.camera;
        entry.world = world;
        entry.rect = ownRect;
        entry.sortingOrder = state.sortingOrder;
        entry.clip = state.clip;
        entry.alpha = state.alpha;
        entry.blocksRaycasts = state.blocksRaycasts;
        entries.push_back(entry);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject* child = object.Child(i);
        // ActiveSelf is enough, since the walk reaches a child only through active ancestors.
        if (child->ActiveSelf() && !child->IsDestroying()) Visit(*child, world, state, false);
    }
}

}  // namespace engine
