/*
 * Keeps the registered components, runs their update hooks and carries out queued destruction.
 * Register gives a component its order number, and Relist puts it into the pass lists it needs.
 * The fixed and normal update passes start a component before its first update. QueueDestroy only
 * records a request; FlushDestroyed later delivers the closing hooks and removes the targets, and
 * Compact closes the gaps left behind.
 */
#include "engine/core/Scene.h"

#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace engine {

Scene& Scene::Current() {
    // Never destroyed, so no component outlives the registry it is listed in.
    static auto* scene = new Scene();
    return *scene;
}

// "World/Door/Handle" picks the root named "World" and hands it "Door/Handle". The search stops at
// the first root of that name, even when another one shares it.
SceneObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : roots)
        if (root->Name() == first) return root->Find(rest);
    return nullptr;
}

namespace {

// Accepts null because the registry can hold emptied slots.
bool Runnable(const Component* c) {
    return c && c->IsActiveAndEnabled() && !c->IsDestroying() && !c->Owner().IsDestroying();
}

}  // namespace

void Scene::Register(Component* component) {
    component->registryIndex = registry.size();
    component->sceneOrder = nextOrder++;
    registry.push_back(component);
    Relist(*component);
}

// The slot is nulled rather than erased, which keeps the indices of the other components and of a
// running broadcast valid. A second call no longer finds the component in its slot and leaves the
// registry alone.
void Scene::Unregister(Component* component) {
    if (component->registryIndex < registry.size() && registry[component->registryIndex] == component) {
        registry[component->registryIndex] = nullptr;
        registryHasGaps = true;
    }
    for (const uint8_t pass : {FIXED_UPDATE_PASS, UPDATE_PASS, LATE_UPDATE_PASS})
        if (component->listedIn & pass) ListOf(pass).Remove(component, component->sceneOrder);
    component->listedIn = 0;
    if (component->countedUnstarted) --unstarted;
    component->countedUnstarted = false;
}

HookList& Scene::ListOf(uint8_t pass) {
    if (pass == FIXED_UPDATE_PASS) return fixedUpdates;
    return pass == UPDATE_PASS ? updates : lateUpdates;
}

void Scene::Relist(Component& c) {
    const bool runnable = Runnable(&c);
    uint8_t wanted = 0;
    if (runnable) {
        // A component still to start is visited by the first pass that runs, for its Start.
        for (const uint8_t pass : {FIXED_UPDATE_PASS, UPDATE_PASS})
            if (!c.started || !(c.hooksUnused & pass)) wanted |= pass;
        if (!(c.hooksUnused & LATE_UPDATE_PASS)) wanted |= LATE_UPDATE_PASS;
    }
    // Keeps just the passes that differ: a component listed for update and late update but wanted
    // only for update leaves the late bit, so a single Remove follows.
    if (const uint8_t changed = wanted ^ c.listedIn; changed != 0) {
        for (const uint8_t pass : {FIXED_UPDATE_PASS, UPDATE_PASS, LATE_UPDATE_PASS}) {
            if (!(changed & pass)) continue;
            if (wanted & pass) ListOf(pass).Insert(&c, c.sceneOrder);
            else ListOf(pass).Remove(&c, c.sceneOrder);
        }
        c.listedIn = wanted;
    }
    const bool waiting = runnable && !c.started;
    // The flag lets a component count once, however often it is relisted.
    if (waiting != c.countedUnstarted) {
        c.countedUnstarted = waiting;
        if (waiting) ++unstarted;
        else --unstarted;
    }
}

bool Scene::EnsureStarted(Component& component) {
    if (component.started) return true;
    // Set before Start runs, so a nested call cannot start it twice. Relist then drops it from
    // passes it was listed in merely to be started.
    component.started = true;
    Current().Relist(component);
    component.Start();
    return true;
}

void Scene::RunFixedUpdate() {
    fixedUpdates.Run(nextOrder, [this](Component& c) {
        EnsureStarted(c);
        // Start may have disabled the component or taken it off the list, so both are checked
        // again.
        if (fixedUpdates.StillListed(&c) && Runnable(&c)) c.FixedUpdate();
    });
}

void Scene::RunUpdate() {
    updates.Run(nextOrder, [this](Component& c) {
        EnsureStarted(c);
        if (updates.StillListed(&c) && Runnable(&c)) c.Update();
    });
}

void Scene::RunLateUpdate() {
    lateUpdates.Run(nextOrder, [](Component& c) {
        // Nothing is started here: a component still waiting for its Start gets no LateUpdate
        // until a fixed or normal update pass has started it.
        if (c.started && Runnable(&c)) c.LateUpdate();
    });
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Components registered by a hook lie beyond this count and are not told.
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (Runnable(c)) c->OnApplicationPause(paused);
    }
}

void Scene::QueueDestroy(SceneObject* object) { pendingObjects.emplace_back(object); }
void Scene::QueueDestroy(Component* component) { pendingComponents.emplace_back(component); }

// Disables all components of the object before telling the first one of its destruction, and
// handles parents before children. Each flag is cleared ahead of its hook, so a repeated teardown
// does not deliver the hook twice.
void Scene::TearDown(SceneObject& object) {
    object.MarkDestroying();
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.enableDelivered) {
            c.enableDelivered = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        RoutineRunner::Instance().StopAll(c);
        if (c.awoken) {
            c.awoken = false;
            c.OnDestroy();
        }
    }
    for (size_t i = 0; i < object.children.size(); ++i) TearDown(*object.children[i]);
}

void Scene::FlushDestroyed() {
    // Hooks run during removal may destroy more; a bounded number of rounds settles it.
    for (int round = 0; round < 16 && (!pendingObjects.empty() || !pendingComponents.empty()); ++round) {
        // Taken into a local so that requests made by the hooks gather in the member for the next
        // round.
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->enableDelivered) {
                c->enableDelivered = false;
                c->OnDisable();
            }
            RoutineRunner::Instance().StopAll(*c);
            if (c->awoken) c->OnDestroy();
            // Removal from the owner comes last, as the hooks and StopAll still need the
            // component.
            auto& list = c->owner->components;
            std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(pendingObjects);
        pendingObjects.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.Get()) TearDown(*o);
        }
        // Detaching waits until the whole batch has had its hooks. The reference is asked again
        // because an object may be gone by now.
        for (auto& ref : objects) {
            if (SceneObject* o = ref.Get()) o->Detach();
        }
    }
    Compact();
}

void Scene::Compact() {
    fixedUpdates.Compact();
    updates.Compact();
    lateUpdates.Compact();
    if (!registryHasGaps) return;
    std::erase(registry, nullptr);
    // With slots A, null, B, component B moves from index 2 to 1; with a stale index Unregister
    // would not find it.
    for (size_t i = 0; i < registry.size(); ++i) registry[i]->registryIndex = i;
    registryHasGaps = false;
}

void Scene::Clear() {
    pendingObjects.clear();
    pendingComponents.clear();
    // Moved out first, so code running during the destruction finds no roots. Compact follows it
    // to close the gaps that Unregister leaves.
    auto doomed = std::move(roots);
    roots.clear();
    doomed.clear();
    Compact();
}

bool Scene::HasPendingWork() const {
    return !pendingObjects.empty() || !pendingComponents.empty() || unstarted > 0;
}

size_t Scene::ComponentCount() const {
    return static_cast<size_t>(
        std::count_if(registry.begin(), registry.end(), [](auto* c) { return c != nullptr; }));
}

}  // namespace engine
