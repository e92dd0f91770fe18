/*
 * Tracks one press per button and turns pointer positions into handler calls. A down raycasts and
 * stores the object hit together with the click handler found at or above it; moves measure
 * against that stored press to start and feed a drag; an up sends up, then click, then end-drag.
 * Handlers are searched from the stored object upwards, so a child without one lets its parent
 * answer. Enabling lists the system in UiRegistry, which is where Current looks.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiRegistry.h"

#include <string>
#include <utility>

namespace engine {
namespace {

bool Receives(const Component& component) {
    return !component.IsDestroying() && component.IsActiveAndEnabled();
}

// The nearest object, from `from` upwards, with an active, enabled handler of type H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* node = from; node; node = node->Parent()) {
        // An inactive node is passed over but the climb goes on, so an active ancestor can still
        // answer.
        if (!node->ActiveInHierarchy()) continue;
        for (const auto& owned : node->Components())
            if (Receives(*owned) && dynamic_cast<H*>(owned.get())) return node;
    }
    return nullptr;
}

// Calls every active, enabled handler of type H on target; handlers may change the scene meanwhile.
template <class H, class Call>
void Execute(SceneObject* target, Call call) {
    if (!target) return;
    // The handlers are collected before the first call because a handler may add or remove
    // components, which would upset a loop over Components(). Each one is tested again through its
    // Ref just before its turn, so one that an earlier handler disabled is skipped.
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    for (const auto& owned : target->Components())
        if (auto* handler = dynamic_cast<H*>(owned.get()); handler && Receives(*owned))
            handlers.emplace_back(owned.get(), handler);
    for (auto& [ref, handler] : handlers) {
        Component* component = ref.Get();
        if (component && Receives(*component)) call(*handler);
    }
}

// A miss gives a default result. FindHandler and Execute both accept a null object, so callers
// need no separate branch for it.
RaycastResult FrontHit(Vec2 screenPoint) {
    auto hits = EventSystem::Raycast(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() { UiRegistry::Instance().Remove(this); }

EventSystem* EventSystem::Current() {
    const auto& systems = UiRegistry::Instance().EventSystems();
    // Searched from the back so that the latest entry wins; disabled or dying systems are stepped
    // over.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if ((*it)->IsActiveAndEnabled() && !(*it)->IsDestroying()) return *it;
    return nullptr;
}

std::vector<RaycastResult> EventSystem::Raycast(Vec2 screenPoint) {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::OnEnable() {
    // Removing first keeps the system from being listed twice.
    UiRegistry::Instance().Remove(this);
    UiRegistry::Instance().Add(this);
}

void EventSystem::OnDisable() {
    UiRegistry::Instance().Remove(this);
    // Presses are forgotten here without up or end-drag calls, so a re-enabled system starts with
    // no button held.
    CancelAll();
}

bool EventSystem::ValidButton(int button, const char* what) const {
    // The button becomes an index into presses, so the range test must come before the cast; -1
    // would turn into a huge size_t.
    if (button >= 0 && button < BUTTON_COUNT) return true;
    Log::Warning(std::string("Pointer ") + what + " ignored: unknown button " + std::to_string(button));
    return false;
}

bool EventSystem::IsPressed(int button) const {
    return button >= 0 && button < BUTTON_COUNT && presses[static_cast<size_t>(button)].down;
}

void EventSystem::CancelAll() {
    for (Press& press : presses) press = Press{};
}

// currentRaycast stays at its default here. PointerDown and PointerUp fill it in afterwards; drag
// events go out without it.
PointerEventData EventSystem::EventFor(const Press& press, int button, Vec2 delta) const {
    PointerEventData data;
    data.button = button;
    data.position = press.position;
    data.pressPosition = press.pressPosition;
    data.delta = delta;
    data.dragging = press.dragging;
    data.pressRaycast = press.pressRaycast;
    return data;
}

void EventSystem::PointerDown(Vec2 screenPoint, int button) {
    if (!IsActiveAndEnabled() || !ValidButton(button, "down")) return;
    Press& press = presses[static_cast<size_t>(button)];
    if (press.down) {
        Log::Warning("Pointer down for button " + std::to_string(button) +
                     " while already down; earlier press dropped");
        press = Press{};
    }
    const RaycastResult hit = FrontHit(screenPoint);
    press.down = true;
    press.position = screenPoint;
    press.pressPosition = screenPoint;
    press.pressRaycast = hit;
    // Keeps the object hit rather than a handler. Up and drag events search from here later, so
    // they stay with what was pressed even when the pointer has left it.
    press.pressed = hit.object;
    press.eligibleForClick = true;
    // The press is complete before any handler runs, so OnPointerDown may call IsPressed or
    // CancelAll and find consistent state.
    press.clickTarget = FindHandler<PointerClickHandler>(hit.object.Get());
    PointerEventData data = EventFor(press, button, {});
    data.currentRaycast = hit;
    Execute<PointerDownHandler>(FindHandler<PointerDownHandler>(hit.object.Get()),
                                [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Press& press, int button, Vec2 screenPoint) {
    const Vec2 delta = screenPoint - press.position;
    // Without movement there are no drag events, which lets PointerUp call this unconditionally.
    if (delta == Vec2{}) return;
    press.position = screenPoint;
    SceneObject* pressed = press.pressed.Get();
    if (!press.dragging) {
        SceneObject* dragTarget = FindHandler<DragHandler>(pressed);
        SceneObject* beginTarget = FindHandler<BeginDragHandler>(pressed);
        const Vec2 moved = screenPoint - press.pressPosition;
        // Compares squares, which spares a root. With the default threshold of 10, a move of (6,
        // 8) gives 36 + 64 = 100 and starts the drag. The distance runs from the press point, so
        // many small steps add up.
        const bool beyond = moved.x * moved.x + moved.y * moved.y >= pixelDragThreshold * pixelDragThreshold;
        if (!(dragTarget || beginTarget) || !beyond) return;
        press.dragging = true;
        // Dragging something other than the click target turns the press into a drag only.
        SceneObject* dragged = dragTarget ? dragTarget : beginTarget;
        // An object that handles both drag and click stays eligible, and can get a click as well
        // as an end-drag on release.
        if (dragged != press.clickTarget.Get()) press.eligibleForClick = false;
        const PointerEventData begin = EventFor(press, button, delta);
        Execute<BeginDragHandler>(beginTarget, [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    // The first drag event follows begin-drag within the same move. The target is looked up afresh
    // because OnBeginDrag may have called CancelAll, which clears pressed and so leaves nothing to
    // call.
    const PointerEventData data = EventFor(press, button, delta);
    Execute<DragHandler>(FindHandler<DragHandler>(press.pressed.Get()),
                         [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerMove(Vec2 screenPoint) {
    if (!IsActiveAndEnabled()) return;
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        Press& press = presses[static_cast<size_t>(button)];
        if (press.down) Move(press, button, screenPoint);
    }
}

void EventSystem::PointerUp(Vec2 screenPoint, int button) {
    if (!IsActiveAndEnabled() || !ValidButton(button, "up")) return;
    Press& press = presses[static_cast<size_t>(button)];
    if (!press.down) {
        Log::Warning("Pointer up for button " + std::to_string(button) + " without a press; ignored");
        return;
    }
    // Applies the release position first: a last jump past the threshold must begin the drag, and
    // perhaps rule out the click, before the click is decided.
    Move(press, button, screenPoint);
    // Works from a copy and clears the slot before calling handlers. They then see the button as
    // released, and a press started from within one is not wiped afterwards.
    const Press ended = press;
    press = Press{};
    const RaycastResult hit = FrontHit(screenPoint);
    PointerEventData data = EventFor(ended, button, {});
    data.currentRaycast = hit;
    SceneObject* pressed = ended.pressed.Get();
    Execute<PointerUpHandler>(FindHandler<PointerUpHandler>(pressed),
                              [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickTarget = ended.clickTarget.Get();
    // The release must resolve to the same click handler as the press, not to the same object:
    // pressing a button's label and releasing on its icon still clicks if neither child handles
    // clicks itself.
    if (button == POINTER_PRIMARY && ended.eligibleForClick && clickTarget &&
        FindHandler<PointerClickHandler>(hit.object.Get()) == clickTarget)
        Execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (ended.dragging)
        Execute<EndDragHandler>(FindHandler<EndDragHandler>(pressed),
                                [&](EndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
