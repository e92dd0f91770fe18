#pragma once

#include "engine/core/Camera.h"
#include "engine/ui/Affine.h"
#include "engine/ui/RectF.h"

#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectMask2D;
class SceneObject;

// A rectangular clip met on the way down: the mask, its placement and rectangle, and the clip
// around it (-1 for none).
struct WalkClip {
    const RectMask2D* mask = nullptr;
    const Camera* camera = nullptr;
    Affine world;
    RectF rect;
    int parent = -1;
};

// One graphic of an active canvas, with everything drawing and hit testing need to know about its
// place in the hierarchy.
struct WalkEntry {
    Graphic* graphic = nullptr;
    // The nearest canvas: its raycaster decides whether the graphic takes taps.
    const Canvas* canvas = nullptr;
    // The camera of the root canvas (nullptr: overlay).
    const Camera* camera = nullptr;
    Affine world;
    RectF rect;
    int sortingOrder = 0;
    // The innermost clip around the graphic, -1 for none.
    int clip = -1;
    // The product of the canvas-group alphas above and on the graphic's object.
    float alpha = 1;
    // No canvas group above forbids taps.
    bool blocksRaycasts = true;
};

// Walks every active canvas and lists its graphics in drawing order: by sorting order (a root canvas
// at its own, a nested canvas that overrides sorting at its own, anything else with its parent),
// equal orders in creation order of the root canvases and then hierarchy order, depth first, parents
// before children and earlier siblings first. Inactive objects and disabled components are left out.
class CanvasWalk {
public:
    void Run();
    // Back to front.
    const std::vector<WalkEntry>& Entries() const { return ordered; }
    const std::vector<WalkClip>& Clips() const { return clips; }

private:
    struct State {
        const Canvas* canvas = nullptr;
        const Camera* camera = nullptr;
        int sortingOrder = 0;
        int clip = -1;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    struct Batch {
        const SceneObject* root = nullptr;
        Affine parentWorld;
        State state;
        size_t begin = 0;
        size_t end = 0;
    };

    void Visit(const SceneObject& object, const Affine& parentWorld, State state, bool batchRoot);

    std::vector<Batch> batches;
    std::vector<WalkEntry> entries;
    std::vector<WalkEntry> ordered;
    std::vector<WalkClip> clips;
    std::vector<size_t> order;
};

}  // namespace engine
