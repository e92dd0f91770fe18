#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

// Lets the graphics of the canvas on its object take taps; with it disabled (or absent) they take
// none. Graphics of a nested canvas need that canvas's own raycaster.
class GraphicRaycaster : public Component {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    // Graphics turned away from the camera (seen from behind) take no taps.
    bool ignoreReversedGraphics = true;
    // Kept for templates; no scene geometry blocks taps here.
    BlockingObjects blockingObjects = BlockingObjects::None;

    // Every graphic that catches a tap at a screen point (pixels, origin top left, y down), front to
    // back: by sorting order, then drawing order. A graphic catches it when it is a raycast target,
    // active and enabled, the point lies in its rectangle (through its canvas's camera) and in every
    // RectMask2D above it, IsRaycastLocationValid agrees, its canvas has an enabled raycaster, and no
    // canvas group above it has blocksRaycasts off.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
};

}  // namespace engine
