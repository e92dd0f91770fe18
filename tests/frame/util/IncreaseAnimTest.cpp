/*
 * Runs a counting animation frame by frame and checks the values it passes to a callback. The
 * tests drive it through Frames at 60 frames per second, so 0.5 seconds take 30 frames and give 30
 * callbacks. They cover the easing, rounding down, the final value and stopping early.
 */
#include "frame/util/TimeUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/tween/TweenService.h"
#include "tests/support/TestSupport.h"

namespace Pim {
namespace {

class IncreaseAnimTest : public testing_support::ModuleTest {};

TEST_F(IncreaseAnimTest, CountsWholeNumbersUpWithTheDefaultEaseAndEndsOnTheTarget) {
    std::vector<int> values;
    const auto sequence = TimeUtils::IncreaseAnim(
        10, 110, [&](int v) { values.push_back(v); }, 0.5f);
    // Frame 15 of 30 is t = 0.5, where OutQuad gives 1 - 0.5 * 0.5 = 0.75, so 10 + 0.75 * 100 =
    // 85.
    Frames(15);
    // Default ease OutQuad: three quarters of the way at half the time.
    EXPECT_EQ(values.back(), 85);
    Frames(15);
    EXPECT_EQ(values.size(), 30u);
    EXPECT_EQ(values.back(), 110);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
    EXPECT_FALSE(sequence.IsActive());
    Frames(10);
    EXPECT_EQ(values.size(), 30u);
}

TEST_F(IncreaseAnimTest, RoundsDownAndFollowsAChangedDefaultEase) {
    engine::TweenService::Instance().SetDefaultEase(engine::Ease::Linear);
    std::vector<int> down;
    TimeUtils::IncreaseAnim(
        0, -7, [&](int v) { down.push_back(v); }, 1.0f);
    std::vector<float> reals;
    TimeUtils::IncreaseAnim(
        0.0f, 2.5f, [&](float v) { reals.push_back(v); }, 1.0f);
    Frames(1);
    EXPECT_EQ(down.back(), -1) << "-7/60 rounds down to -1";
    // Frame 30 of 60 is half way: -3.5 rounds down to -4 and 1.25 to 1.
    Frames(29);
    EXPECT_EQ(down.back(), -4);
    EXPECT_EQ(reals.back(), 1.0f);
    Frames(30);
    EXPECT_EQ(down.back(), -7);
    EXPECT_EQ(reals.back(), 2.0f) << "the real form rounds down as well";
}

TEST_F(IncreaseAnimTest, KillingTheReturnedSequenceStopsTheCount) {
    std::vector<int> values;
    auto sequence = TimeUtils::IncreaseAnim(
        0, 1000, [&](int v) { values.push_back(v); }, 0.5f);
    Frames(5);
    sequence.Kill();
    Frames(30);
    // One callback per frame ran before Kill, and none after it.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_LT(values.back(), 1000);
}

}  // namespace
}  // namespace Pim
