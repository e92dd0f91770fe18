#include "app/FramePacing.h"
#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/MainLoop.h"
#include "engine/ui/DrawList.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// An entrance's game view left alone, stepped as the windowed runner paces it: at the frame rate
// while something asks for every frame, else one frame at each coalesced wake.
class IdleFrameTest : public testing_support::ModuleTest,
                      public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(IdleFrameTest, AtRestTheViewWakesOnceASecondAndDrawsNothingAndAnIdleAnimationPlaysAtTheFrameRate) {
    const auto [entrance, waves] = GetParam();
    app::ui_access::SetScreenSize(450, 800);
    app::Options options;
    options.entrance = entrance;
    app::BootModule(options);
    Seconds(8);
    engine::DrawList drawn;
    app::ui_access::BuildDrawList(drawn);
    auto& loop = engine::MainLoop::Instance();
    int wakeups = 0;
    int animated = 0;
    int stillAnimated = 0;
    // The time of a wakeup that changed the screen (-1: none); only one that starts an animation may.
    double changedAt = -1;
    for (double slept = 0; slept < 35;) {
        const std::optional<double> wake = loop.SecondsUntilCoalescedWork(app::WAKE_SLACK);
        ASSERT_TRUE(wake) << "the day monitors tick for ever";
        const bool animating = *wake <= 0;
        EXPECT_TRUE(changedAt < 0 || animating)
            << entrance << ": a timer's wakeup at " << changedAt << " s changed the screen";
        changedAt = -1;
        Frames(1, animating ? FRAME : *wake + app::LANDING_GUARD);
        slept += animating ? FRAME : *wake;
        const bool changed = app::ui_access::VisibleChanged();
        if (changed) app::ui_access::BuildDrawList(drawn);
        if (animating) {
            ++animated;
            if (!changed) ++stillAnimated;
        } else {
            ++wakeups;
            if (changed) changedAt = slept;
        }
    }
    EXPECT_LE(wakeups, 36) << entrance << ": at most one wakeup a second";
    if (waves) {
        // The rabbit waves once in thirty seconds, for 1.2 s, moving in every frame of it.
        EXPECT_GE(animated, 60) << entrance;
        EXPECT_LE(animated, 90) << entrance;
        EXPECT_LE(stillAnimated, 2) << entrance << ": frames paced for the wave that showed no change";
    } else {
        EXPECT_EQ(animated, 0) << entrance << ": nothing plays at rest";
    }
}

// Play at an uneven frame rate sets the puzzle's tick and the day monitors' ticks apart (timers set
// again from late calls); at rest they come back to one wakeup a second all the same.
TEST_F(IdleFrameTest, AfterPlayThePuzzleAtRestStillWakesOnceASecond) {
    app::ui_access::SetScreenSize(450, 800);
    app::Options options;
    options.entrance = "Puzzle";
    app::BootModule(options);
    Seconds(3);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(40, 410);
    std::uniform_real_distribution<float> y(250, 600);
    std::uniform_real_distribution<double> frame(0.012, 0.03);
    for (int i = 0; i < 1200; ++i) {
        if (i % 40 == 0) app::ui_access::PointerDown({x(random), y(random)}, 0);
        if (i % 40 == 3) app::ui_access::PointerUp({x(random), y(random)}, 0);
        Frames(1, frame(random));
    }
    Seconds(5);
    auto& loop = engine::MainLoop::Instance();
    int wakeups = 0;
    for (double slept = 0; slept < 10;) {
        const std::optional<double> wake = loop.SecondsUntilCoalescedWork(app::WAKE_SLACK);
        ASSERT_TRUE(wake);
        const double step = *wake > 0 ? *wake : FRAME;
        if (*wake > 0) ++wakeups;
        Frames(1, step + app::LANDING_GUARD);
        slept += step;
    }
    EXPECT_LE(wakeups, 11);
}

INSTANTIATE_TEST_SUITE_P(Entrances, IdleFrameTest,
                         testing::Values(std::pair{"Puzzle", true}, std::pair{"ScratchCard", false},
                                         std::pair{"Slot", false}),
                         [](const auto& param) { return std::string(param.param.first); });

}  // namespace
