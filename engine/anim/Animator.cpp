/*
 * Runs a state machine whose curves drive an object's scale, rotation, alpha and vertical offset.
 * SetController turns names into indices and enters the default state; each Update then fires at
 * most one transition and advances the time, passing through finished states to their successors.
 * Every entry goes through EnterState, which counts it and notifies listeners. Listeners may
 * change the state or the controller from inside that call, so callers compare the count before
 * touching the state again.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// CurrentStateName returns a reference, so the case of no current state needs a string that
// outlives the call.
const std::string NO_STATE;

}  // namespace

std::optional<Animator::Property> Animator::ParseProperty(const std::string& name) {
    if (name == "scale") return Property::Scale;
    if (name == "alpha") return Property::Alpha;
    if (name == "rotation") return Property::Rotation;
    if (name == "positionY") return Property::PositionY;
    return std::nullopt;
}

void Animator::Warn(const std::string& text) const {
    Log::Warning("Animator at " + Owner().Path() + ": " + text);
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::KnowsTrigger(std::string_view name) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const Transition& t) { return t.trigger == name; });
}

void Animator::SetController(const AnimatorController& controller) {
    // A controller without states returns before EnterState, so the old offset has to be taken
    // back here.
    RemoveOffsetY();
    states.clear();
    transitions.clear();
    pendingTriggers.clear();
    current = -1;
    defaultState = -1;
    time = 0;

    std::vector<std::string> nextNames;
    for (const AnimatorState& source : controller.states) {
        // The first state with a name keeps it, which makes every later lookup by name
        // unambiguous.
        if (source.name.empty() || IndexOf(source.name) >= 0) {
            Warn("state skipped, its name is empty or taken: \"" + source.name + "\"");
            continue;
        }
        State state;
        state.name = source.name;
        state.loop = source.loop;
        state.length = source.length;
        // The negated comparison also catches NaN, which fails every comparison.
        if (!(state.length >= 0) || !std::isfinite(state.length)) {
            Warn("state \"" + source.name + "\" has a bad length, 0 used");
            state.length = 0;
        }
        for (const AnimatorCurve& curve : source.curves) {
            const std::optional<Property> property = ParseProperty(curve.property);
            if (!property) {
                Warn("state \"" + source.name + "\": unknown keyed property \"" + curve.property + "\"");
                continue;
            }
            Curve compiled{*property, curve};
            // The sort is stable, so keys with the same time keep their given order.
            std::stable_sort(compiled.keys.keys.begin(), compiled.keys.keys.end(),
                             [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
            state.curves.push_back(std::move(compiled));
        }
        states.push_back(std::move(state));
        // Grows only with kept states, so both lists share indices. Names are resolved in a second
        // pass because a state may name one that comes later.
        nextNames.push_back(source.next);
    }
    for (size_t i = 0; i < states.size(); ++i) {
        if (nextNames[i].empty()) continue;
        states[i].next = IndexOf(nextNames[i]);
        if (states[i].next < 0)
            Warn("state \"" + states[i].name + "\": no next state \"" + nextNames[i] + "\"");
    }
    for (const AnimatorTransition& source : controller.transitions) {
        // A from of -1 means any state. A source that is named but unknown also yields -1, so it
        // is dropped below; otherwise it would fire from everywhere.
        Transition t{source.from.empty() ? -1 : IndexOf(source.from), IndexOf(source.to), source.trigger};
        if (t.to < 0 || (!source.from.empty() && t.from < 0) || t.trigger.empty()) {
            Warn("transition skipped: \"" + source.from + "\" -> \"" + source.to + "\" on \"" +
                 source.trigger + "\"");
            continue;
        }
        transitions.push_back(std::move(t));
    }
    if (states.empty()) return;
    defaultState = controller.defaultState.empty() ? 0 : IndexOf(controller.defaultState);
    if (defaultState < 0) {
        Warn("no default state \"" + controller.defaultState + "\", the first state used");
        defaultState = 0;
    }
    EnterState(defaultState);
}

void Animator::SetTrigger(std::string_view name) {
    if (!KnowsTrigger(name)) {
        Warn("no transition uses the trigger \"" + std::string(name) + "\"");
        return;
    }
    // A trigger stays pending until a transition uses it or it is cleared, and setting it twice
    // before then counts once.
    if (!IsTriggerSet(name)) pendingTriggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(pendingTriggers, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(pendingTriggers.begin(), pendingTriggers.end(), name) != pendingTriggers.end();
}

void Animator::Play(std::string_view stateName) {
    const int index = IndexOf(stateName);
    if (index < 0) {
        Warn("no state named \"" + std::string(stateName) + "\" to play");
        return;
    }
    EnterState(index);
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) >= 0; }

const std::string& Animator::CurrentStateName() const {
    return current >= 0 ? states[current].name : NO_STATE;
}

// The time is not wrapped or capped here: 5 s into a 2 s state gives 2.5, looping or not. A
// zero-length state reports 1, and no state reports 0.
float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    const float length = states[current].length;
    return length > 0 ? time / length : 1;
}

float Animator::CurrentStateLength() const { return current >= 0 ? states[current].length : 0; }

void Animator::OnEnable() {
    if (!rewindOnEnable) return;
    rewindOnEnable = false;
    pendingTriggers.clear();
    if (defaultState >= 0) EnterState(defaultState);
}

// Only marks the rewind; the next enable drops pending triggers and enters the default state.
void Animator::OnDisable() { rewindOnEnable = true; }

void Animator::Update() {
    if (current < 0) return;
    const uint64_t before = entries;
    // The transition itself adds one entry. A higher count means a listener entered a further
    // state, which then keeps its time of 0 until the next update.
    if (FireTransition() && entries != before + 1) return;
    // A negative speed holds the state still, since time may not run backwards.
    Advance(std::max(0.0f, Time::DeltaTime() * speed));
}

bool Animator::FireTransition() {
    // Every transition waits for a trigger.
    if (pendingTriggers.empty()) return false;
    // Transitions from any state are tried before those of the current state; within each pass the
    // list order decides.
    for (bool anyState : {true, false}) {
        for (const Transition& t : transitions) {
            if ((t.from < 0) != anyState || (!anyState && t.from != current) || !IsTriggerSet(t.trigger))
                continue;
            // Used up before the entry, so a listener that sets the same trigger again queues it
            // for a later update.
            ResetTrigger(t.trigger);
            EnterState(t.to);
            // Leaves the loop at once, because a listener may have replaced the list being walked.
            return true;
        }
    }
    return false;
}

void Animator::EnterState(int index) {
    // A copy, because the listeners are told this name after current has moved on, and they may
    // clear the states.
    const std::string left = CurrentStateName();
    // Without this, a state that has no positionY curve would keep the offset of the one before
    // it.
    RemoveOffsetY();
    current = index;
    time = 0;
    // Counted before the listeners run, so entries they cause come on top of this one.
    ++entries;
    Apply(states[current], 0);
    // Copied: a listener may replace the controller while later listeners still read the name.
    const std::string entered = states[current].name;
    stateListeners.Raise(left, entered);
}

void Animator::Advance(float seconds) {
    if (current < 0) return;
    time += seconds;
    // A chain of zero-length states may move at most once through every state per update.
    for (size_t step = 0; step < states.size(); ++step) {
        const State& state = states[current];
        // A looping state never moves on by itself, even if it has a next state.
        if (state.loop || state.next < 0 || time < state.length) break;
        // Time past the end carries over: a 0.3 s state reached at 0.35 s starts its successor at
        // 0.05 s, so chains do not drift with the frame length.
        const float leftover = time - state.length;
        const int next = state.next;
        // The state's end values are shown even when the frame steps past its end.
        Apply(state, state.length);
        const uint64_t before = entries;
        EnterState(next);
        // A listener has entered another state or removed them all, so the leftover no longer
        // belongs to the current state.
        if (entries != before + 1 || current < 0) return;
        time = leftover;
    }
    Apply(states[current], LocalTime());
}

float Animator::LocalTime() const {
    const State& state = states[current];
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (state.length <= 0) return 0;
    // 2.5 s into a 1 s loop samples at 0.5 s; a state that does not loop holds its end values.
    return state.loop ? std::fmod(time, state.length) : std::min(time, state.length);
}

void Animator::Apply(const State& state, float localTime) {
    Transform& transform = GetTransform();
    for (const Curve& curve : state.curves) {
        const float value = curve.keys.Evaluate(localTime);
        switch (curve.property) {
            case Property::Scale: {
                const Vec3 scale = transform.LocalScale();
                transform.SetLocalScale({value, value, scale.z});
                break;
            }
            case Property::Rotation: {
                const Vec3 euler = transform.LocalEulerAngles();
                transform.SetLocalEulerAngles({euler.x, euler.y, value});
                break;
            }
            case Property::Alpha:
                // The group takes precedence; on an object with both, the graphic's own alpha
                // stays untouched.
                if (auto* group = Owner().GetComponent<CanvasGroup>()) group->SetAlpha(value);
                else if (auto* graphic = Owner().GetComponent<Graphic>()) graphic->SetAlpha(value);
                break;
            case Property::PositionY: ApplyOffsetY(value); break;
        }
    }
}

// The offset rides on the object's own position. From y 100, an offset of 10 writes 110; an offset
// of 15 next finds 110, recovers the base 100 and writes 115. Had other code moved the object to
// 200 in between, the result would be 215.
void Animator::ApplyOffsetY(float offset) {
    Transform& transform = GetTransform();
    Vec3 position = transform.LocalPosition();
    // Something else placed the object since our last write: its y is the new base.
    const float base = offsetApplied && position.y == writtenY ? position.y - offsetY : position.y;
    position.y = base + offset;
    transform.SetLocalPosition(position);
    offsetApplied = true;
    offsetY = offset;
    writtenY = position.y;
}

void Animator::RemoveOffsetY() {
    if (!offsetApplied) return;
    offsetApplied = false;
    Transform& transform = GetTransform();
    Vec3 position = transform.LocalPosition();
    // The object has been placed anew since the last write, so subtracting the offset would shift
    // it from where it was put.
    if (position.y != writtenY) return;
    position.y -= offsetY;
    transform.SetLocalPosition(position);
}

}  // namespace engine
