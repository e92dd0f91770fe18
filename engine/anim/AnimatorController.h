#pragma once

#include <string>
#include <vector>

namespace engine {

// One key of a keyed property: a value at a time in seconds from the start of its state.
struct AnimatorKey {
    float time = 0;
    float value = 0;
};

// A property of the animator's own object keyed over a state. Properties: "scale" (x and y of the
// local scale), "alpha" (of a CanvasGroup on the object, else of its Graphic), "rotation" (local z
// angle in degrees) and "positionY" (an offset added to the local y while the state is current).
struct AnimatorCurve {
    std::string property;
    std::vector<AnimatorKey> keys;

    // Linear between keys (sorted by time), the end keys' values outside them, 0 without keys.
    float Evaluate(float time) const;
};

struct AnimatorState {
    std::string name;
    // Seconds; a looping state starts over after it, a state that does not loop holds its end.
    float length = 0;
    bool loop = false;
    // Entered when this state, not looping, reaches its length; empty: stay.
    std::string next;
    std::vector<AnimatorCurve> curves;
};

// Moves to `to` when `trigger` is set while in `from`; an empty `from` means any state,
// the current one included (which then starts over).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

// The description an Animator plays, as templates give it.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // Empty: the first state.
    std::string defaultState;
};

}  // namespace engine
