#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"

namespace engine {
class SceneObject;
}

namespace Pim {

// The mini-games' fireworks: after a delay, a copy of the effect template under parent at (0, 50,
// 0) and scale 1; at the end of that frame every particle system in it plays, and the copy is
// destroyed lifetime seconds later. The routine runs on owner, so it ends with owner's object.
class Fireworks {
public:
    static void Play(engine::Component& owner, const engine::TemplatePtr& effect, engine::SceneObject& parent,
                     double delay, double lifetime);

private:
    static engine::Routine Run(engine::TemplatePtr effect, engine::SceneObject* parent, double delay,
                               double lifetime);
};

}  // namespace Pim
