#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

// One graphic under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    // The graphic's object, where event delivery starts.
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
    // Screen pixels, origin top left, y down.
    Vec2 screenPosition;
    Vec3 worldPosition;
    int sortingOrder = 0;
    // Position in drawing order; larger is further in front.
    int depth = 0;

    bool IsValid() const { return graphic.Get() != nullptr; }
};

}  // namespace engine
