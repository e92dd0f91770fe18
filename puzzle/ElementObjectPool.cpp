/*
 * Recycles copies of a template so that repeated showings need not instantiate new objects. A pool
 * keeps only its idle copies in instances; a copy in use is known by the PooledObject marker that
 * MakeCopy puts on it. GetObject pops and shows a copy, and ReturnObject hides it and pushes it
 * back. AutoDestoryPooled follows the marker to return its own object after a delay, whereas
 * AutoHide merely deactivates its object and knows no pool.
 */
#include "puzzle/ElementObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Quillon::Core {

void PooledObject::Register() {
    engine::ComponentTypes::Register<PooledObject>(
        "Quillon.Core.PooledObject", engine::FieldSet<PooledObject>().Add("pool", &PooledObject::pool));
}

void ElementObjectPool::Start() {
    for (int i = 0; i < initialSize; ++i) {
        engine::SceneObject* copy = MakeCopy();
        // MakeCopy has already logged the failure; stopping here avoids repeating the error for
        // every remaining copy.
        if (!copy) return;
        copy->SetActive(false);
        instances.emplace_back(copy);
    }
}

engine::SceneObject* ElementObjectPool::MakeCopy() {
    if (!templateObject) {
        engine::Log::Error("ElementObjectPool on \"" + Owner().Path() + "\": no template to copy");
        return nullptr;
    }
    engine::SceneObject* copy = templateObject->Instantiate(&Owner());
    if (!copy) {
        engine::Log::Error("ElementObjectPool on \"" + Owner().Path() + "\": the template " +
                           templateObject->Path() + " made no copy");
        return nullptr;
    }
    // The marker is the way back to the pool: AutoDestoryPooled returns through it, and Reset
    // finds copies in use by it.
    copy->AddComponent<PooledObject>()->pool = this;
    return copy;
}

engine::SceneObject* ElementObjectPool::GetObject() {
    engine::SceneObject* obj = nullptr;
    // A copy destroyed by someone else while idle is skipped, never handed out.
    while (!obj && !instances.empty()) {
        engine::Ref<engine::SceneObject> top = instances.back();
        instances.pop_back();
        if (!top.Ended()) obj = top.Get();
    }
    if (!obj) obj = MakeCopy();
    if (!obj) return nullptr;
    obj->SetActive(true);
    // Scale is restored on the way out and position on the way in, by ReturnObject, so a copy that
    // was never returned is not moved to zero here.
    obj->GetTransform().SetLocalScale(engine::Vec3::One());
    return obj;
}

void ElementObjectPool::ReturnObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->GetTransform().SetLocalPosition(engine::Vec3{});
    obj->SetActive(false);
    instances.emplace_back(obj);
}

void ElementObjectPool::Reset() {
    // Copies come from two places: the idle stack, and the marked objects below the pool's own
    // object. An idle child can turn up in both.
    std::vector<engine::SceneObject*> copies;
    for (const auto& idle : instances)
        if (!idle.Ended()) copies.push_back(idle.Get());
    instances.clear();
    // The comparison spares copies that belong to another pool nested below this object.
    for (PooledObject* marker : Owner().GetComponentsInChildren<PooledObject>(true))
        if (marker->pool == this) copies.push_back(&marker->Owner());
    // The order itself does not matter; std::unique only removes equal neighbours, so duplicates
    // must be brought together first.
    std::sort(copies.begin(), copies.end());
    copies.erase(std::unique(copies.begin(), copies.end()), copies.end());
    for (engine::SceneObject* copy : copies)
        if (!copy->IsDestroying()) DestroyObj(copy);
}

void ElementObjectPool::Prewarm(int count) {
    // Ended entries would count towards the size and leave too few usable copies. With 5 entries,
    // 2 of them ended, and a count of 6, 3 remain and 3 are made.
    std::erase_if(instances, [](const engine::Ref<engine::SceneObject>& idle) { return idle.Ended(); });
    while (static_cast<int>(instances.size()) < count) {
        engine::SceneObject* copy = MakeCopy();
        if (!copy) return;
        copy->SetActive(false);
        instances.emplace_back(copy);
    }
}

void ElementObjectPool::DestroyObj(engine::SceneObject* obj) {
    if (!obj) return;
    obj->GetTransform().SetLocalPosition(engine::Vec3{});
    obj->SetActive(false);
    engine::SceneObject::Destroy(obj);
}

void ElementObjectPool::Register() {
    engine::ComponentTypes::Register<ElementObjectPool>(
        "Quillon.Core.ElementObjectPool", engine::FieldSet<ElementObjectPool>()
                                              .Add("templateObject", &ElementObjectPool::templateObject)
                                              .Add("initialSize", &ElementObjectPool::initialSize)
                                              .Range(0, 10000))
        .Method("Reset", &ElementObjectPool::Reset);
}

// A reused copy still holds the time of its last showing; without this it would go back to the
// pool on its first update.
void AutoDestoryPooled::OnEnable() { showTime = 0; }

void AutoDestoryPooled::Start() {
    if (!pooledObject) pooledObject = Owner().GetComponent<PooledObject>();
}

void AutoDestoryPooled::Update() {
    showTime += engine::Time::DeltaTime();
    if (showTime < autoTime) return;
    // MakeCopy adds the marker only after instantiating, so the lookup is repeated here in case
    // Start found none.
    if (!pooledObject) pooledObject = Owner().GetComponent<PooledObject>();
    ElementObjectPool* pool = pooledObject ? pooledObject->pool.Get() : nullptr;
    if (pool) {
        pool->ReturnObject(&Owner());
        return;
    }
    // Not from a pool, or its pool is gone: it still ends its showing.
    engine::Log::Warning("AutoDestoryPooled on \"" + Owner().Path() +
                         "\": no pool to return to; hidden instead");
    Owner().SetActive(false);
}

void AutoDestoryPooled::Register() {
    engine::ComponentTypes::Register<AutoDestoryPooled>(
        "Quillon.Core.AutoDestoryPooled",
        engine::FieldSet<AutoDestoryPooled>().Add("autoTime", &AutoDestoryPooled::autoTime));
}

}  // namespace Quillon::Core

// An animator that was set beforehand is kept; otherwise the object's own is used. The state name
// is taken once, here, because at a later showing the animator may have moved on to another state.
void AutoHide::Awake() {
    if (!animation.WasSet()) animation = Owner().GetComponent<engine::Animator>();
    if (engine::Animator* animator = animation.Get()) firstState = animator->CurrentStateName();
}

void AutoHide::OnEnable() {
    showTime = 0;
    engine::Animator* animator = animation.Get();
    if (animator && !firstState.empty()) animator->Play(firstState);
}

void AutoHide::Update() {
    showTime += engine::Time::DeltaTime();
    // With the default autoTime of 2 and frames of 0.5 seconds, the fourth update hides the
    // element. The next activation starts the count from zero in OnEnable.
    if (showTime >= autoTime) Owner().SetActive(false);
}

void AutoHide::Register() {
    engine::ComponentTypes::Register<AutoHide>("AutoHide", engine::FieldSet<AutoHide>()
                                                               .Add("autoTime", &AutoHide::autoTime)
                                                               .Add("animation", &AutoHide::animation));
}
