/*
 * Checks the pacing arithmetic on its own: how long the loop may sleep for a given state, how that
 * sleep becomes whole milliseconds, and when a frame counts as due.
 */
#include "app/FramePacing.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using app::PacingState;

constexpr double FRAME = 1.0 / 60.0;

TEST(FramePacingTest, EachKindOfWorkWaitsAsLongAsItMay) {
    struct Case {
        const char* what;
        PacingState state;
        std::optional<double> wait;
    };
    // The first number of a state is time already spent and comes off the wait: a deadline of 3.0
    // at 0.5 s leaves 2.5. At 0.05 s a frame is overdue and the wait is 0, not negative.
    const Case cases[] = {
        {"nothing scheduled waits for input alone", {0.001, FRAME, false, false, std::nullopt}, std::nullopt},
        {"a load runs the next frame at once", {0.001, FRAME, true, true, 0.0}, 0.0},
        {"a changed screen keeps the frame rate", {0.006, FRAME, true, false, std::nullopt}, FRAME - 0.006},
        {"a routine waiting on frames keeps the frame rate", {0.0, FRAME, false, false, 0.0}, FRAME},
        {"a late frame runs at once", {0.05, FRAME, true, false, 0.0}, 0.0},
        {"a deadline is slept until", {0.5, FRAME, false, false, 3.0}, 2.5},
        {"a deadline within a frame still waits the frame out", {0.0, FRAME, false, false, 0.004}, FRAME},
    };
    for (const Case& c : cases) {
        const std::optional<double> wait = app::SecondsUntilNextFrame(c.state);
        // Both must agree on having a value before either is read; no value is an open-ended wait,
        // unlike 0.
        ASSERT_EQ(wait.has_value(), c.wait.has_value()) << c.what;
        if (wait) {
            EXPECT_NEAR(*wait, *c.wait, 1e-9) << c.what;
        }
    }
}

TEST(FramePacingTest, WaitsAreRoundedUpSoTheLastMillisecondIsNeverPolled) {
    EXPECT_EQ(app::WaitMilliseconds(0.0163), 17);
    EXPECT_EQ(app::WaitMilliseconds(0.0003), 1) << "a fraction of a millisecond waits one, not zero";
    EXPECT_EQ(app::WaitMilliseconds(0), 0);
    EXPECT_EQ(app::WaitMilliseconds(-1), 0);
    // 1e12 s is more milliseconds than an int holds, so the result stops at INT_MAX.
    EXPECT_EQ(app::WaitMilliseconds(1e12), INT_MAX);
    // What remains after a rounded-up wait is within the tolerance, so the frame runs.
    EXPECT_TRUE(app::FrameDue(0.0004));
    EXPECT_FALSE(app::FrameDue(0.002));
    EXPECT_FALSE(app::FrameDue(std::nullopt));
}

}  // namespace
