#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class SceneObject;
class Transform;

// A piece of behaviour or data on a scene object. The scene calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable as the component becomes
// active and enabled or stops being so, Start before its first update, the per-frame and
// fixed-step updates while active and enabled, and OnDestroy at the end of the frame in
// which it (or its object) was destroyed. The base versions of Update, LateUpdate and FixedUpdate tell
// the scene that the component has none, and it is not called for that pass again; an override never
// calls them.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active through all its parents.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying; }
    // Destroyed itself, or sits on a scene object that was.
    bool IsEnding() const override;

    // Runs a step routine on behalf of this component; it ends when the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application was paused (sent to the background) or resumed.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class Scene;

    // A base hook ran: the component has none for that pass.
    void HookUnused(uint8_t pass);

    SceneObject* owner = nullptr;
    size_t registryIndex = 0;
    // Its place in the scene's passes: the order it was added to the scene in.
    uint64_t sceneOrder = 0;
    // The passes that list it, and those it has no hook for (Scene's pass bits).
    uint8_t listedIn = 0;
    uint8_t hooksUnused = 0;
    // Counted among the scene's components waiting for their Start.
    bool countedUnstarted = false;
    bool enabled = true;
    bool awoken = false;
    bool enableDelivered = false;
    bool started = false;
    bool destroying = false;
};

}  // namespace engine
