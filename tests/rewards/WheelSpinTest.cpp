#include "rewards/WheelSpin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Pim::WheelSpin;

constexpr float SPEED = 400;
constexpr float MIN_SPEED = 40;
constexpr int FULL_TURNS = 5;
constexpr int SLOW_TURNS = 2;
constexpr float STOP = 22.5f;
// Five turns at 400 degrees per second, then 742.5 degrees slowing linearly in distance from 400
// to 40, which takes 742.5 / 360 × ln 10 seconds.
constexpr double FULL_SECONDS = FULL_TURNS * 360.0 / SPEED;
const double SLOW_SECONDS = (SLOW_TURNS * 360.0 + STOP) / (SPEED - MIN_SPEED) * std::log(10.0);
constexpr double END = (FULL_TURNS + SLOW_TURNS) * 360.0 + STOP;

WheelSpin Started(std::optional<int> fullTurns = FULL_TURNS) {
    WheelSpin spin;
    spin.Start(SPEED, MIN_SPEED, fullTurns, SLOW_TURNS, STOP);
    return spin;
}

// Steps of the given length until the wheel stops, checking every step: the wheel never turns
// back nor faster than full speed, and it reports the stop once. Returns the seconds stepped.
double RunToStop(WheelSpin& spin, double step) {
    double seconds = 0;
    for (int i = 0; i < 100000 && spin.Turning(); ++i) {
        const double before = spin.Turned();
        const bool stopped = spin.Step(step);
        seconds += step;
        EXPECT_GE(spin.Turned(), before) << "turned back at " << seconds << " s";
        EXPECT_LE(spin.Turned() - before, SPEED * step * (1 + 1e-12)) << seconds << " s";
        EXPECT_EQ(stopped, !spin.Turning()) << seconds << " s";
    }
    return seconds;
}

// However the spin's time is cut into frames, the wheel stops on the same angle, exactly, after
// the same distance, within a frame of the same time, at the minimum speed.
TEST(WheelSpinTest, OneLongStepStopsExactlyWhereManyShortOnesDo) {
    for (const double step : {1.0 / 240, 1.0 / 60, 1.0 / 30, 0.1, 0.25, 1.0, FULL_SECONDS, 3.0, 7.0, 100.0}) {
        SCOPED_TRACE(step);
        WheelSpin spin = Started();
        const double seconds = RunToStop(spin, step);
        ASSERT_TRUE(spin.Stopped());
        EXPECT_EQ(spin.Rotation(), -STOP);
        EXPECT_DOUBLE_EQ(spin.Turned(), END);
        EXPECT_EQ(spin.Speed(), MIN_SPEED);
        EXPECT_GE(seconds, FULL_SECONDS + SLOW_SECONDS - 1e-9);
        EXPECT_LT(seconds, FULL_SECONDS + SLOW_SECONDS + step);
        EXPECT_FALSE(spin.Step(1)) << "a stopped wheel reported its stop again";
        EXPECT_DOUBLE_EQ(spin.Turned(), END) << "a stopped wheel moved";
    }
}

// Frames of lengths the clock adds up exactly reach a time together: the wheel is then at the
// same place, in the full speed and in the slowdown, as after one step of that time.
TEST(WheelSpinTest, TheSameTimeInOtherStepsLeavesTheWheelAtTheSamePlace) {
    for (const double at : {2.0, 6.0, 8.0}) {
        WheelSpin once = Started();
        once.Step(at);
        ASSERT_TRUE(once.Turning()) << at;
        for (const double step : {1.0 / 256, 1.0 / 64, 0.125, 0.5, 2.0}) {
            WheelSpin spin = Started();
            for (int i = 0; i < static_cast<int>(at / step); ++i) spin.Step(step);
            EXPECT_NEAR(spin.Turned(), once.Turned(), 1e-9) << at << " s in steps of " << step;
            EXPECT_FLOAT_EQ(spin.Rotation(), once.Rotation()) << at << " s in steps of " << step;
            EXPECT_EQ(spin.FullSpeed(), at < FULL_SECONDS) << at;
        }
    }
}

// Told to stop, a wheel without an end to its full speed slows from where it is, without a jump,
// over two turns and on to the next time it shows the stopping angle, and stops exactly there.
TEST(WheelSpinTest, AStopSlowsFromWhereTheWheelIsOntoTheStoppingAngle) {
    for (const double turning : {0.3, 3.3, 10.0}) {
        for (const double step : {1.0 / 60, 0.5, 50.0}) {
            SCOPED_TRACE(::testing::Message() << turning << " s, steps of " << step);
            WheelSpin spin = Started(std::nullopt);
            spin.Step(turning);
            ASSERT_TRUE(spin.FullSpeed()) << "slowed without being told";
            const double told = spin.Turned();
            EXPECT_DOUBLE_EQ(told, SPEED * turning);
            const float rotation = spin.Rotation();
            spin.Stop();
            EXPECT_FALSE(spin.FullSpeed());
            EXPECT_EQ(spin.Rotation(), rotation) << "the stop moved the wheel";
            RunToStop(spin, step);
            ASSERT_TRUE(spin.Stopped());
            EXPECT_EQ(spin.Rotation(), -STOP);
            EXPECT_GE(spin.Turned() - told, SLOW_TURNS * 360.0);
            EXPECT_LT(spin.Turned() - told, (SLOW_TURNS + 1) * 360.0);
            EXPECT_NEAR(std::fmod(spin.Turned(), 360.0), STOP, 1e-6);
        }
    }
}

TEST(WheelSpinTest, AStopIsIgnoredOutsideTheFullSpeedAndTheRotationFollowsTheDistance) {
    WheelSpin idle;
    idle.Stop();
    EXPECT_FALSE(idle.Turning());
    EXPECT_FALSE(idle.Step(1));
    EXPECT_EQ(idle.Rotation(), 0.0f);

    WheelSpin spin = Started();
    spin.Step(0.5);
    EXPECT_EQ(spin.Rotation(), -200.0f);
    spin.Step(0.5);
    EXPECT_EQ(spin.Rotation(), -40.0f) << "past a whole turn the angle starts again from 0";
    spin.Step(FULL_SECONDS);
    ASSERT_FALSE(spin.FullSpeed());
    const double slowing = spin.Turned();
    spin.Stop();
    spin.Step(0);
    EXPECT_EQ(spin.Turned(), slowing) << "a stop in the slowdown or a step of no time changed it";
}

}  // namespace
