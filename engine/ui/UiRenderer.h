#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Graphic;

// Builds the frame's draw list from every active canvas: back to front in the canvas walk's order,
// colours multiplied by the canvas-group alphas, graphics whose colour in effect is fully transparent
// or that are seen edge-on or at scale 0 left out, and each RectMask2D as a PushClip/PopClip pair (the pushed
// rectangle is already intersected with the clips around it).
class UiRenderer {
public:
    static UiRenderer& Instance();

    // Lays out what is pending, then replaces the list's content with the interface's drawing.
    void Build(DrawList& list);
    // Whether anything Build would draw may differ from the last Build: true before the first one,
    // after a visible setter, a screen change, or a moved transform or lost activity of any graphic
    // the last Build met, drawn or left out (transparent, edge-on, at scale 0).
    bool NeedsRebuild() const;

private:
    UiRenderer();
    void MoveClip(DrawList& list, int target);
    RectF ClipRect(int clip);

    CanvasWalk walk;
    std::vector<RectF> clipRects;
    std::vector<char> clipKnown;
    std::vector<int> clipStack;
    std::vector<std::pair<Ref<Graphic>, uint64_t>> walked;
    std::vector<std::pair<Ref<Camera>, uint64_t>> cameras;
    bool built = false;
    uint64_t builtVisualVersion = 0;
    uint64_t builtScreenVersion = 0;
};

}  // namespace engine
