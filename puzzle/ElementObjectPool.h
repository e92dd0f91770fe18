#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"

#include <string>
#include <vector>

namespace Quillon::Core {

class ElementObjectPool;

// Marks a copy made by a pool, so that whoever is done with it can give it back.
class PooledObject : public engine::Component {
public:
    engine::Ref<ElementObjectPool> pool;

    static void Register();
};

// Ready-made copies of one template, children of the pool's object. Getting and returning are
// stack operations (the last returned is the next handed out); a copy is made only when none is
// idle. The pool does not check what it is given: a copy returned twice is handed out twice.
class ElementObjectPool : public engine::Component {
public:
    engine::TemplatePtr templateObject;
    // Copies made, hidden and idle, when the pool starts.
    int initialSize = 0;

    // An idle copy, or a new one; shown, at local scale 1. nullptr (with an error) without a
    // template that instantiates.
    engine::SceneObject* GetObject();
    // Local position zero, hidden, idle again.
    void ReturnObject(engine::SceneObject* obj);
    // Destroys every copy of this pool, idle or in use, so that the next level starts from fresh
    // copies and the idle ones of the last level do not pile up.
    void Reset();
    // Makes hidden idle copies until at least count are idle, so that the next count gets make none.
    void Prewarm(int count);
    // Local position zero, hidden and destroyed.
    static void DestroyObj(engine::SceneObject* obj);

    size_t IdleCount() const { return instances.size(); }

    static void Register();

protected:
    void Start() override;

private:
    engine::SceneObject* MakeCopy();

    std::vector<engine::Ref<engine::SceneObject>> instances;
};

// An effect that gives itself back to its pool autoTime seconds after each showing.
class AutoDestoryPooled : public engine::Component {
public:
    float autoTime = 2;
    float showTime = 0;
    engine::Ref<PooledObject> pooledObject;

    static void Register();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace Quillon::Core

// A display element that plays its animation each time it is shown and hides itself autoTime
// seconds later.
class AutoHide : public engine::Component {
public:
    float autoTime = 2;
    float showTime = 0;
    engine::Ref<engine::Animator> animation;

    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The animator's state when the element woke, its default: "playing" starts it over.
    std::string firstState;
};
