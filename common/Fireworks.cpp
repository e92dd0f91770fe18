/*
 * Runs each effect as a coroutine on the owner and checks its objects again after every wait,
 * since they can be destroyed while it is suspended.
 */
#include "common/Fireworks.h"

#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <utility>

namespace Pim {
namespace {

const engine::Vec3 FIREWORK_AT{0, 50, 0};

}  // namespace

void Fireworks::Play(engine::Component& owner, const engine::TemplatePtr& effect, engine::SceneObject& parent,
                     double delay, double lifetime) {
    // Without a template nothing is started.
    if (!effect) return;
    owner.StartRoutine(Run(effect, &parent, delay, lifetime));
}

// effect is held by value, so the template stays alive across the waits; parent becomes a Ref
// before the first one, as the bare pointer could dangle by the time the delay ends.
engine::Routine Fireworks::Run(engine::TemplatePtr effect, engine::SceneObject* parent, double delay,
                               double lifetime) {
    engine::Ref<engine::SceneObject> under(parent);
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (!under) co_return;
    engine::Ref<engine::SceneObject> copy(effect->Instantiate(under.Get()));
    if (!copy) co_return;
    copy->GetTransform().SetLocalPosition(FIREWORK_AT);
    copy->GetTransform().SetLocalScale({1, 1, 1});
    co_await engine::EndOfFrame{};
    if (!copy) co_return;
    for (engine::UiParticleSystem* particles : copy->GetComponentsInChildren<engine::UiParticleSystem>(true))
        particles->Play();
    co_await engine::WaitSeconds{lifetime};
    if (copy) engine::SceneObject::Destroy(copy.Get());
}

}  // namespace Pim
