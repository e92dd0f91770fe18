/*
 * Keeps a component in step with the scene and the shared RoutineRunner: a change of its enabled
 * flag relists it and delivers OnEnable or OnDisable, and its routines are started and stopped
 * with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() {
    RoutineRunner::Instance().StopAll(*this);
    Scene::Current().Unregister(this);
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::Update() { HookUnused(Scene::UPDATE_PASS); }
void Component::LateUpdate() { HookUnused(Scene::LATE_UPDATE_PASS); }
void Component::FixedUpdate() { HookUnused(Scene::FIXED_UPDATE_PASS); }

void Component::HookUnused(uint8_t pass) {
    // Recorded before Relist, so the scene sees the missing hook when it relists the component.
    hooksUnused |= pass;
    Scene::Current().Relist(*this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Scene::Current().Relist(*this);
    if (!awoken || !owner->ActiveInHierarchy() || destroying) return;
    // enableDelivered changes before the hook runs, so an OnEnable that calls SetEnabled(false)
    // still gets its matching OnDisable.
    if (enabled && !enableDelivered) {
        enableDelivered = true;
        OnEnable();
    } else if (!enabled && enableDelivered) {
        enableDelivered = false;
        OnDisable();
    }
}

bool Component::IsEnding() const { return destroying || owner->IsDestroying(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Instance().Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::Instance().StopAll(*this); }

}  // namespace engine
