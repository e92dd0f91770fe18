#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Each maps the time fraction 0..1 to a progress fraction that starts at 0
// and ends at 1; the Back and Elastic curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A caller's own curve from time fraction to progress fraction.
using EaseFunction = std::function<float(float)>;

class Easing {
public:
    // The overshoot of the Back curves; InOutBack uses BACK_OVERSHOOT * BACK_IN_OUT_FACTOR.
    static constexpr float BACK_OVERSHOOT = 1.70158f;
    static constexpr float BACK_IN_OUT_FACTOR = 1.525f;

    // Progress at time fraction t, which is clamped to 0..1; exactly 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
    // The enumerator's name, such as "OutBack".
    static std::string_view Name(Ease ease);
    // The ease of a name such as "OutBack" (exact case), or nothing.
    static std::optional<Ease> Parse(std::string_view name);
};

// The ease a tween uses: a standard curve, or a caller's function when one is set.
struct EaseSpec {
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const EaseFunction> custom;

    // Progress at time fraction t (clamped to 0..1).
    float Evaluate(float t) const;
};

}  // namespace engine
