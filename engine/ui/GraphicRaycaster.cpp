/*
 * Collects the graphics under a screen point by running a CanvasWalk and testing its entries from
 * last to first. Cheap flag tests come before the plane projection, and the clip and shape tests
 * run only for points already inside the rectangle. Clip answers are remembered for the length of
 * one call.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/ScreenConversions.h"

namespace engine {
namespace {

// One walk object serves every call. It is never deleted, so no destructor runs for it at exit.
CanvasWalk& Walk() {
    static CanvasWalk* walk = new CanvasWalk();
    return *walk;
}

bool HasRect(const RectF& r) { return r.width > 0 && r.height > 0; }

const GraphicRaycaster* RaycasterOf(const Canvas* canvas) {
    if (!canvas) return nullptr;
    for (auto* raycaster : canvas->Owner().GetComponents<GraphicRaycaster>())
        if (raycaster->Enabled()) return raycaster;
    return nullptr;
}

// Only the sign of z counts: a half turn about the y axis gives -1, which is reversed.
bool FacesCamera(const Graphic& graphic) { return graphic.GetTransform().Rotation().Rotate({0, 0, 1}).z > 0; }

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vec2 screenPoint) {
    // Layout must be settled before the walk, or points would be tested against rectangles that
    // are about to change.
    LayoutService::Instance().Update();
    CanvasWalk& walk = Walk();
    walk.Run();
    const auto& clips = walk.Clips();
    // Per clip: 0 unknown, 1 inside, 2 outside.
    std::vector<char> insideClip(clips.size(), 0);
    // Climbs from a clip through its parents until a negative index ends the chain. One clip that
    // misses the point is enough to reject, and graphics sharing a clip reuse its stored answer.
    auto inside = [&](int clip) {
        for (int c = clip; c >= 0; c = clips[static_cast<size_t>(c)].parent) {
            char& known = insideClip[static_cast<size_t>(c)];
            if (!known) {
                const WalkClip& w = clips[static_cast<size_t>(c)];
                Vec2 local;
                // A clip with no area, or whose plane yields no point, counts as outside and so
                // blocks everything beneath it.
                known = ScreenPointToPlane(w.world, screenPoint, w.camera, local) && HasRect(w.rect) &&
                                w.rect.Contains(local)
                            ? 1
                            : 2;
            }
            if (known == 2) return false;
        }
        return true;
    };

    std::vector<RaycastResult> hits;
    const Canvas* lastCanvas = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    const auto& entries = walk.Entries();
    // Later entries lie in front, so the reverse order puts the front hit first. The test happens
    // before the decrement, which ends the loop at 0 without wrapping the unsigned index.
    for (size_t i = entries.size(); i-- > 0;) {
        const WalkEntry& entry = entries[i];
        Graphic* graphic = entry.graphic;
        if (!graphic->raycastTarget || !entry.blocksRaycasts || !HasRect(entry.rect)) continue;
        // The raycaster is looked up again only when the canvas changes from one entry to the
        // next.
        if (entry.canvas != lastCanvas) {
            lastCanvas = entry.canvas;
            raycaster = RaycasterOf(entry.canvas);
        }
        if (!raycaster) continue;
        Vec2 local;
        if (!ScreenPointToPlane(entry.world, screenPoint, entry.camera, local) || !entry.rect.Contains(local))
            continue;
        if (raycaster->ignoreReversedGraphics && !FacesCamera(*graphic)) continue;
        if (!inside(entry.clip)) continue;
        // Comes last because overrides may assume that the point lies inside the rectangle.
        if (!graphic->IsRaycastLocationValid(screenPoint, entry.camera)) continue;
        RaycastResult hit;
        hit.graphic = graphic;
        hit.object = &graphic->Owner();
        hit.canvas = const_cast<Canvas*>(entry.canvas);
        hit.screenPosition = screenPoint;
        hit.worldPosition = entry.world.Apply({local.x, local.y, 0});
        hit.sortingOrder = entry.sortingOrder;
        // The position in the walk, so within one call a larger depth is nearer the front.
        hit.depth = static_cast<int>(i);
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace engine
