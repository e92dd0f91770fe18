#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace Pim {

// A single reward icon that homes in on a target on the fixed time step: each frame it covers the
// share of the remaining distance that the remaining time calls for, so it arrives on time even
// when the target moves. On arrival it plays "Audio/Sound/BingoStar", pulses the target and is
// destroyed. Items of a group start 0.05 s apart.
class FlyEffectItem : public engine::Component {
public:
    // Seconds of flight done and the flight's length.
    float dTime = 0;
    float secTime = 0;
    engine::Ref<engine::SceneObject> etf;
    // Not moving: before the start of its turn and after arrival.
    bool isEnd = true;
    bool isScale = false;

    // endPos1 is the target, totalTime the flight's length and i the item's place in its group;
    // ep is kept and plays no part in the motion.
    void Init(engine::SceneObject* ep, engine::SceneObject* endPos1, float totalTime, int i);

    static void Register();

protected:
    void Update() override;

private:
    engine::Routine StartAfter(double seconds);
    void Arrive();

    engine::Ref<engine::SceneObject> startPoint;
    // Where the target was last seen, for a target that goes during the flight.
    engine::Vec3 lastTarget;
};

}  // namespace Pim
