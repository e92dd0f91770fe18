/*
 * Turns a time fraction into a progress fraction, through either a standard formula or a caller's
 * own function. EaseSpec::Evaluate cleans its input and prefers the custom function; otherwise it
 * calls Easing::Evaluate, which answers both ends itself and leaves only the values strictly
 * between 0 and 1 to Curve. A separate table ties eases to their text and serves lookups both
 * ways, so a new ease needs a case in Curve as well as a table row.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float C1 = Easing::BACK_OVERSHOOT;
constexpr float C2 = Easing::BACK_OVERSHOOT * Easing::BACK_IN_OUT_FACTOR;
// C3 - C1 is 1, which is what makes the InBack cubic reach 1 at t = 1.
constexpr float C3 = C1 + 1;
// Multiplied by 10 * t inside the sine, this repeats the wave every 3 / 10 = 0.3 of the time.
constexpr float ELASTIC_PERIOD = 2 * PI / 3;
constexpr float ELASTIC_IN_OUT_PERIOD = 2 * PI / 4.5f;

// Four parabolas of equal steepness, each shifted so that neighbours meet at 1. The second is
// centred on 1.5 / 2.75 with half width 0.5 / 2.75: 7.5625 * (0.5 / 2.75)^2 = 0.25, plus its low
// point 0.75 gives 1. Changing one constant alone breaks these joins.
float OutBounce(float t) {
    constexpr float BOUNCE_SCALE = 7.5625f;
    constexpr float BOUNCE_DIVISOR = 2.75f;
    if (t < 1 / BOUNCE_DIVISOR) return BOUNCE_SCALE * t * t;
    if (t < 2 / BOUNCE_DIVISOR) {
        t -= 1.5f / BOUNCE_DIVISOR;
        return BOUNCE_SCALE * t * t + 0.75f;
    }
    if (t < 2.5f / BOUNCE_DIVISOR) {
        t -= 2.25f / BOUNCE_DIVISOR;
        return BOUNCE_SCALE * t * t + 0.9375f;
    }
    t -= 2.625f / BOUNCE_DIVISOR;
    return BOUNCE_SCALE * t * t + 0.984375f;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Both halves meet at 0.5: for n = 3 the first gives 4 * 0.125 and the second 1 - 1 / 2. The
// factor 2^(n - 1) is what scales the first half to that point.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Expects t strictly between 0 and 1. Some formulas miss the ends, such as InExpo with 2^-10 at t
// = 0, and the circular ones would take the root of a negative number beyond 1.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The power of two is the growing envelope of the wave. The offset 10.75 puts the sine at
        // -1 when t = 1, so the leading minus makes the result 1.
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * ELASTIC_PERIOD);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * ELASTIC_PERIOD) + 1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) / 2
                       : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD) / 2 +
                             1;
        // Negative while t is below C1 / C3, about 0.63, which is the pull backwards before the
        // rise.
        case Ease::InBack: return C3 * t * t * t - C1 * t * t;
        case Ease::OutBack: {
            // With u = t - 1 this equals 1 minus the InBack curve at 1 - t, so it overshoots above
            // 1 near the end.
            const float u = t - 1;
            return 1 + C3 * u * u * u + C1 * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((C2 + 1) * 2 * t - C2)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((C2 + 1) * (t * 2 - 2) + C2) + 2) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half squeezes a whole bounce into half the time and half the height; both give
            // 0.5 at t = 0.5.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, such as a cast integer; it then behaves as
    // Linear, in line with the fallback of Easing::Name.
    return t;
}

// The size is spelled out, so an added row does not compile until 31 is raised too.
constexpr std::array<std::pair<Ease, std::string_view>, 31> NAMES{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

// The test !(t > 0) is also true for NaN, which therefore gives 0 instead of reaching the
// formulas.
float Easing::Evaluate(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : NAMES)
        if (value == ease) return name;
    return "Linear";
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

float EaseSpec::Evaluate(float t) const {
    // NaN is handled before the clamp because its comparisons are all false and would let it
    // through. A custom function thus receives only values in 0..1.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    // Both the pointer and the function it holds may be empty, and calling an empty std::function
    // throws. The custom result is returned as it is, with no pinning of the ends.
    if (custom && *custom) return (*custom)(t);
    return Easing::Evaluate(ease, t);
}

}  // namespace engine
