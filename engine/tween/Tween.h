#pragma once

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class CanvasGroup;
class Graphic;
class SceneObject;

// Makes tweens. Each starts playing at once with the service's default ease, reads its start value
// when its delay is over, and is bound to the object it animates (transform tweens to the scene object,
// colour and alpha tweens to the component): it ends, without callbacks, when that object is gone.
// A missing object or a negative duration is logged; the first gives an empty handle, the second 0 s.
class Tween {
public:
    static TweenHandle LocalMove(SceneObject* object, Vec3 to, float seconds);
    static TweenHandle Move(SceneObject* object, Vec3 to, float seconds);
    static TweenHandle LocalMoveX(SceneObject* object, float to, float seconds);
    static TweenHandle LocalMoveY(SceneObject* object, float to, float seconds);
    static TweenHandle MoveX(SceneObject* object, float to, float seconds);
    static TweenHandle MoveY(SceneObject* object, float to, float seconds);
    static TweenHandle Scale(SceneObject* object, Vec3 to, float seconds);
    static TweenHandle Scale(SceneObject* object, float to, float seconds);
    // Local rotation by Euler angles in degrees, each angle interpolated on its own.
    static TweenHandle LocalRotate(SceneObject* object, Vec3 toDegrees, float seconds);
    // The graphic's whole colour, alpha included.
    static TweenHandle Tint(Graphic* graphic, Color to, float seconds);
    static TweenHandle Fade(Graphic* graphic, float toAlpha, float seconds);
    static TweenHandle Fade(CanvasGroup* group, float toAlpha, float seconds);
    // Any value through a getter and a setter; bind it to an object with SetTarget.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float seconds);
    // Ints are interpolated as reals and rounded to the nearest.
    static TweenHandle ToInt(std::function<int()> getter, std::function<void(int)> setter, int to,
                             float seconds);
    // A value from a fixed start to an end, handed to onValue on every update.
    static TweenHandle Value(double from, double to, float seconds, std::function<void(double)> onValue);
    // An empty sequence, playing at once; fill it in the same frame.
    static SequenceHandle Sequence();
};

}  // namespace engine
