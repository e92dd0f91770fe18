#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class AspectRatioFitter;
class LayoutGroup;
class SceneObject;

// The layout pass. Once per frame, in the LateUpdate phase, it sizes root canvases to the screen,
// catches up with objects moved to another parent, lays out the layout groups whose inputs changed
// and sizes again the aspect ratio fitters whose parent (or controlling side) changed size, outer
// ones first. Rectangles set through RectTransform are placed at once; only these catch-ups wait for
// the pass. A frame in which nothing changed lays nothing out.
class LayoutService {
public:
    static LayoutService& Instance();

    // Runs the pass now (drawing and raycasts call it, so they never see a stale layout).
    void Update();
    // The layout inputs of an object changed (its size, text, sprite, active state or layout
    // element): its own layout group and the groups above that measure it are laid out again.
    static void MarkForRebuild(SceneObject& object);

    // Canvases, rectangles and groups the last pass had to lay out.
    size_t LastUpdateWork() const { return lastWork; }

private:
    LayoutService();
    void Mark(LayoutGroup* group);
    // Applies every fitter, parents before children; returns how many changed their rectangle.
    size_t ApplyFitters();

    std::vector<Ref<LayoutGroup>> dirty;
    // The active fitters of a pass by depth, then by registration; kept so a pass allocates nothing.
    struct FitterAt {
        int depth;
        size_t index;
        AspectRatioFitter* fitter;
    };
    std::vector<FitterAt> fitterOrder;
    // The moves and additions the last catch-up with new parents saw: without either since, no
    // rectangle can have a new parent.
    uint64_t reparentsSeen = UINT64_MAX;
    uint64_t rectsSeen = UINT64_MAX;
    const LayoutGroup* applying = nullptr;
    size_t lastWork = 0;
    bool updating = false;
};

}  // namespace engine
