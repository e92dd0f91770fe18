/*
 * Checks the easing curves as plain functions of time, then the curves built from keys, and last
 * how a tween uses either. The standard curves are tested against a table of halfway values and by
 * symmetry and overshoot, without any module running. Key-made curves are tested for
 * interpolation, for holding their ends and for coping with bad input, which is reported in the
 * log. The tween cases tie it together: the curve's value is the share of the distance covered.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

// One row of the table below. An In curve and its Out partner mirror each other, so their two
// values add up to 1, as with 0.25 and 0.75 for Quad; each InOut row is 0.5.
struct HalfwayCase {
    Ease ease;
    float atHalf;
};

// Progress at t = 0.5 of every curve, from the closed forms of the standard curves.
const HalfwayCase HALFWAY[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
    {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.08769750f},  {Ease::OutBack, 1.08769750f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroPassesItsHalfwayValueAndEndsAtOne) {
    for (const auto& c : HALFWAY) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)));
        // The ends are compared exactly, unlike the halfway value, because a tween comes to rest
        // on the curve's last value and a small error there would leave it off its target.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 2e-6f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // Outside 0..1 the time is clamped.
        EXPECT_EQ(Easing::Evaluate(c.ease, -3.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 7.0f), 1.0f);
        EXPECT_EQ(Easing::Parse(Easing::Name(c.ease)), c.ease);
    }
    // Names must match in case: the lower-case spelling gives no ease at all.
    EXPECT_EQ(Easing::Parse("outback"), std::nullopt);
}

TEST(EaseTest, InOutCurvesAreContinuousAtTheMiddleAndPointSymmetric) {
    const Ease inOut[] = {Ease::InOutSine,   Ease::InOutQuad,   Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint,  Ease::InOutExpo,   Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutBounce, Ease::InOutElastic};
    for (const Ease ease : inOut) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        // The tolerance is set by InOutCirc, which is steepest at the middle: it goes from about
        // 0.49 to 0.51 across this gap of 0.0002.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.4999f), Easing::Evaluate(ease, 0.5001f), 0.025f);
        // For InOutQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, which add up to 1.
        for (const float t : {0.1f, 0.25f, 0.4f})
            EXPECT_NEAR(Easing::Evaluate(ease, t) + Easing::Evaluate(ease, 1 - t), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, BackCurvesOvershootByTheStandardTenPercent) {
    float outPeak = 0;
    float outPeakAt = 0;
    float inOutDip = 0;
    // Scans 10001 evenly spaced times, fine enough for the tolerances below. The peak of OutBack
    // lies where its slope is zero, at 1 - 2 x 1.70158 / (3 x 2.70158), about 0.5801.
    for (int i = 0; i <= 10000; ++i) {
        const float t = static_cast<float>(i) / 10000;
        if (const float v = Easing::Evaluate(Ease::OutBack, t); v > outPeak) {
            outPeak = v;
            outPeakAt = t;
        }
        inOutDip = std::min(inOutDip, Easing::Evaluate(Ease::InOutBack, t));
    }
    EXPECT_NEAR(outPeak, 1.1f, 1e-4f);
    EXPECT_NEAR(outPeakAt, 0.5801f, 1e-3f);
    // InOutBack's overshoot is 1.70158 x 1.525, a 20% dip of the half-size InBack: -0.1 overall.
    EXPECT_NEAR(inOutDip, -0.1f, 1e-3f);
}

TEST(EaseCurveTest, LinearPointsInterpolateStraightAndHoldTheEnds) {
    // The points are given out of order on purpose; the curve has to sort them by time. A quarter
    // then lies half way from 0 to 0.8, and three quarters half way from 0.8 to 1.
    const auto curve = EaseCurve::Linear({{1, 1}, {0, 0}, {0.5f, 0.8f}});
    EXPECT_NEAR(curve(0.25f), 0.4f, 1e-6f);
    EXPECT_NEAR(curve(0.75f), 0.9f, 1e-6f);
    EXPECT_EQ(curve(0.5f), 0.8f);
    EXPECT_EQ(curve(-1), 0.0f);
    EXPECT_EQ(curve(1.2f), 1.0f);
}

TEST(EaseCurveTest, HermiteKeysFollowTheirTangents) {
    // A key holds time, value and two tangents. With level tangents the curve is 3t² - 2t³, so t =
    // 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const EaseCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(flat(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat(0.5f), 0.5f, 1e-6f);
    // A starting slope of 2 lifts the value at 0.25 to about 0.4375.
    const EaseCurve steep({{0, 0, 2, 2}, {1, 1, 0, 0}});
    EXPECT_GT(steep(0.25f), flat(0.25f));

    const auto smooth = EaseCurve::Smooth({{0, 0}, {0.5f, 0.9f}, {1, 1}});
    EXPECT_EQ(smooth(0.5f), 0.9f);
    EXPECT_EQ(smooth(1.0f), 1.0f);
    // The points only rise, so the smoothed curve must not dip or overshoot between them, even
    // after the steep first half.
    for (float t = 0.05f; t < 1; t += 0.05f) EXPECT_GE(smooth(t), smooth(t - 0.05f)) << t;
}

class EaseCurveLogTest : public testing_support::ModuleTest {};

TEST_F(EaseCurveLogTest, BadKeysAreLoggedAndLeaveAUsableCurve) {
    const EaseCurve empty(std::vector<EaseCurve::Key>{});
    EXPECT_NEAR(empty(0.3f), 0.3f, 1e-6f);
    // The key whose time is NAN is dropped. The two left have slopes of 1, which make a straight
    // line, so 0.6 maps to 0.6.
    const EaseCurve broken({{0, 0, 1, 1}, {NAN, 5, 0, 0}, {1, 1, 1, 1}});
    EXPECT_EQ(broken.Keys().size(), 2u);
    EXPECT_NEAR(broken(0.6f), 0.6f, 1e-6f);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"EaseCurve: no keys; using the straight line from 0 to 1",
                                        "EaseCurve: dropped 1 key(s) that are not finite"}));
}

// Adds no set-up of its own, so the service's default ease is untouched, which the last case here
// relies on.
class EaseInTweenTest : public tween_test::TweenTest {};

TEST_F(EaseInTweenTest, ACustomCurveShapesTheTweenAndItsLastValueStands) {
    auto* object = Make("Reel");
    // Half the distance by a quarter of the time, and the curve ends at 0.5.
    Tween::LocalMoveX(object, 100, 1).SetEase(EaseCurve::Linear({{0, 0}, {0.25f, 0.25f}, {1, 0.5f}}));
    Frames(15);
    EXPECT_NEAR(X(object), 25, 0.01f);
    Frames(60);
    // The tween is over by now and rests at 50, not 100: it is not snapped to its target when the
    // curve ends short of 1.
    EXPECT_NEAR(X(object), 50, 1e-4f);
}

TEST_F(EaseInTweenTest, TheDefaultEaseIsOutQuadUntilSetAndAppliesToNewTweens) {
    auto* a = Make("A");
    auto* b = Make("B");
    Tween::LocalMoveX(a, 100, 1);
    TweenService::Instance().SetDefaultEase(Ease::Linear);
    Tween::LocalMoveX(b, 100, 1);
    Frames(30);
    // The first tween keeps the ease that was the default when it was made: 1 - 0.5² = 0.75 at
    // half time. The later change reaches only the second.
    EXPECT_NEAR(X(a), 75, 0.01f);
    EXPECT_NEAR(X(b), 50, 0.01f);
}

}  // namespace
}  // namespace engine
