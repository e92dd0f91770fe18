#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Hears every state entered: the state left ("" for none) and the state entered.
using AnimatorStateListeners = Signal<const std::string&, const std::string&>;
using AnimatorStateListener = AnimatorStateListeners::Handle;

// A state machine of timed states on its object, moved by named triggers, with keyed properties
// of the object per state. Each update, on the scaled clock: at most one transition fires (those
// from any state first, then the current state's own, each in the order given) and consumes its
// trigger; then the state's time advances by the frame times `speed`, a state that does not loop
// moves on to its "next" state at its length, and the state's keyed properties are applied.
// A trigger stays set until a transition consumes it or it is reset. When the object is
// activated again after being inactive, the animator starts over in its default state with no
// trigger set.
class Animator : public Component {
public:
    // Replaces the description and enters its default state. Faulty parts are logged and left out.
    void SetController(const AnimatorController& controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Enters a state at once, from its start (a current state starts over).
    void Play(std::string_view stateName);

    bool HasState(std::string_view name) const;
    // "" while there is no state.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return !name.empty() && CurrentStateName() == name; }
    // Seconds since the current state began, over its length: 1 is its end; a looping state
    // counts on past 1 (its whole part is the plays completed), and a zero-length state reads 1.
    float NormalizedTime() const;
    float CurrentStateLength() const;

    // Hears every state entered until removed or until listenerOwner (nullptr: none) is freed.
    AnimatorStateListener AddStateListener(
        std::function<void(const std::string&, const std::string&)> listener, const Object* listenerOwner) {
        return stateListeners.Add(std::move(listener), listenerOwner);
    }
    void RemoveStateListener(AnimatorStateListener handle) { stateListeners.Remove(handle); }

    // Multiplies the scaled frame time; 0 freezes the animator, negative values count as 0.
    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Property { Scale, Alpha, Rotation, PositionY };
    struct Curve {
        Property property = Property::Scale;
        AnimatorCurve keys;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        int next = -1;
        std::vector<Curve> curves;
    };
    struct Transition {
        int from = -1;
        int to = -1;
        std::string trigger;
    };

    static std::optional<Property> ParseProperty(const std::string& name);
    int IndexOf(std::string_view name) const;
    bool KnowsTrigger(std::string_view name) const;
    void Warn(const std::string& text) const;
    bool FireTransition();
    void EnterState(int index);
    void Advance(float seconds);
    float LocalTime() const;
    void Apply(const State& state, float localTime);
    void ApplyOffsetY(float offset);
    void RemoveOffsetY();

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<std::string> pendingTriggers;
    int defaultState = -1;
    int current = -1;
    float time = 0;
    // Counts states entered, so a pass can tell that a listener moved the animator under it.
    uint64_t entries = 0;
    bool rewindOnEnable = false;
    // The positionY offset in place and the local y written with it, to find the base position
    // again even after something else has moved the object.
    bool offsetApplied = false;
    float offsetY = 0;
    float writtenY = 0;
    AnimatorStateListeners stateListeners;
};

}  // namespace engine
