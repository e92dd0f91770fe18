#pragma once

#include "engine/core/HookList.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The one scene: its root objects, and the dispatch of component hooks for the main loop. Each
// update pass visits only the components it has to call: active and enabled ones with a hook for it,
// and those still to start.
class Scene {
public:
    // The passes, as bits.
    static constexpr uint8_t FIXED_UPDATE_PASS = 1;
    static constexpr uint8_t UPDATE_PASS = 2;
    static constexpr uint8_t LATE_UPDATE_PASS = 4;

    static Scene& Current();

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    // The object at a path of names from the roots, such as "GameRoot/Manager/Schedule".
    SceneObject* Find(std::string_view path) const;

    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Removes what was destroyed during the frame, calling OnDisable and OnDestroy first.
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    // Frees every object at once without calling hooks (a fresh module for the next test).
    void Clear();

    size_t ComponentCount() const;
    // Whether the next frame has scene work regardless of time: a component to start or an object to remove.
    bool HasPendingWork() const;

private:
    friend class SceneObject;
    friend class Component;

    Scene() = default;
    void Register(Component* component);
    void Unregister(Component* component);
    // Lists or unlists a component for the passes after a change to what they depend on: its being
    // enabled, its object's being active in the hierarchy, either's destruction, its start, or a hook
    // found missing.
    void Relist(Component& component);
    HookList& ListOf(uint8_t pass);
    void QueueDestroy(SceneObject* object);
    void QueueDestroy(Component* component);
    void Compact();
    static void TearDown(SceneObject& object);
    static bool EnsureStarted(Component& component);

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> registry;
    std::vector<Ref<SceneObject>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    bool registryHasGaps = false;
    HookList fixedUpdates;
    HookList updates;
    HookList lateUpdates;
    uint64_t nextOrder = 0;
    // Active and enabled components whose Start has not run.
    size_t unstarted = 0;
};

}  // namespace engine
