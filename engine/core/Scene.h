#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The one scene: its root objects, and the dispatch of component hooks for the main loop.
class Scene {
public:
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
};

}  // namespace engine
