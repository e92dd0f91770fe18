/*
 * Checks a countdown that lowers a caller's counter by one each second and calls back after each
 * step so the new value can be stored. It steps through the timer table's fixed pass, so SetUp
 * adds a driver component and initialises the table before any countdown starts. The counter and
 * the saved list live in the fixture and outlast the countdowns.
 */
#include "frame/timers/StoredCountdown.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "frame/timers/TimerManager.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives the timer table's fixed pass from the loop, as the host-callback receiver does.
class TimerDriver : public engine::Component {
protected:
    void FixedUpdate() override { Pim::TimerManager::Instance().DoFixUpdate(); }
};

class StoredCountdownTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        engine::SceneObject::Create("Native")->AddComponent<TimerDriver>();
        Pim::TimerManager::Instance().Init();
    }

    // Handed to Start and changed in place by the countdown, so it must outlive it.
    int seconds = 0;
    std::vector<int> saved;
};

TEST_F(StoredCountdownTest, CountsDownOnceASecondSavingEachStepAndStopsAtZero) {
    Pim::StoredCountdown countdown;
    seconds = 3;
    countdown.Start(seconds, [this] { saved.push_back(seconds); });
    Seconds(1.05);
    // The step comes before the save: the first value stored is 2, not 3.
    EXPECT_EQ(saved, (std::vector<int>{2}));
    Seconds(10);
    EXPECT_EQ(saved, (std::vector<int>{2, 1, 0})) << "one save per second, none below 0";
    EXPECT_EQ(seconds, 0);
}

TEST_F(StoredCountdownTest, ARestartReplacesTheRunningCountdownAndAGoneOneStepsNoMore) {
    auto countdown = std::make_unique<Pim::StoredCountdown>();
    seconds = 5;
    countdown->Start(seconds, [this] { saved.push_back(seconds); });
    Seconds(0.5);
    countdown->Start(seconds, [this] { saved.push_back(seconds); });
    Seconds(2.05);
    // The restart at 0.5 seconds puts the steps at 1.5 and 2.5. Had the first countdown lived on,
    // its steps at 1 and 2 would show up here as well.
    EXPECT_EQ(saved, (std::vector<int>{4, 3})) << "the replaced countdown does not step too";

    countdown.reset();
    Seconds(5);
    EXPECT_EQ(seconds, 3) << "a countdown that is gone never touches the counter";
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(StoredCountdownTest, NothingRunsForACounterAtZeroOrBelow) {
    Pim::StoredCountdown countdown;
    for (const int start : {0, -4}) {
        seconds = start;
        countdown.Start(seconds, [this] { saved.push_back(seconds); });
        Seconds(3);
        EXPECT_EQ(seconds, start);
    }
    EXPECT_TRUE(saved.empty());
}

}  // namespace
