/*
 * Checks the tick rule of LevelFlow on its own, without a view or engine frames. Each row of a
 * table becomes a flow that is ticked once, and both the returned Due and the counters left behind
 * are compared with the row. Comparing the whole clock catches a reward that is offered rightly
 * but leaves the next cycle in a wrong state. A second test runs one flow for ninety ticks to
 * follow the mascot, whose count is not part of the clock.
 */
#include "puzzle/LevelFlow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

// Found beside LevelFlow, where the test's messages look for it.
static std::ostream& operator<<(std::ostream& out, const LevelFlow::Due& d) {
    return out << "common " << d.commonReward << ", wheel " << d.wheel << ", mascot " << d.mascot;
}

namespace {

// The counters of the clock a tick reads and writes.
struct Clock {
    // The defaults stand for a level with no play time and its first reward still to come, so {24,
    // 3} in a case means 24 s, three blocks and no popup yet.
    double curStayTime = 0;
    int destroyBlock = 0;
    bool isFirstReward = true;
    bool commonReward = false;
    bool turnTabReward = false;

    bool operator==(const Clock&) const = default;

    // Both lists must name the counters in the same order: the flags share a type, so a swap would
    // compile and mix them up. A new counter also has to go into Of and the printing.
    LevelFlow Flow() const {
        LevelFlow flow;
        std::tie(flow.curStayTime, flow.destroyBlock, flow.isFirstReward, flow.commonReward,
                 flow.turnTabReward) =
            std::tie(curStayTime, destroyBlock, isFirstReward, commonReward, turnTabReward);
        return flow;
    }
    static Clock Of(const LevelFlow& flow) {
        return {flow.curStayTime, flow.destroyBlock, flow.isFirstReward, flow.commonReward,
                flow.turnTabReward};
    }
};

std::ostream& operator<<(std::ostream& out, const Clock& c) {
    return out << "stay " << c.curStayTime << ", blocks " << c.destroyBlock << ", first " << c.isFirstReward
               << ", common " << c.commonReward << ", wheel " << c.turnTabReward;
}

TEST(LevelFlowClockTest, ATickOffersTheAccumulatedRewardAndTheWheelByPlayTimeAndClearedBlocks) {
    using Due = LevelFlow::Due;
    struct Case {
        const char* what;
        Clock before;
        bool clearing;
        bool boardTakesPopup;
        Due due;
        Clock after;
    };
    // A cycle of 50 s; the first accumulated reward comes from its 25th second.
    const Case cases[] = {
        {"the first accumulated reward at the half cycle",
         {24, 3},
         false,
         true,
         {true, false, false},
         {0, 0, false, true, false}},
        {"not before the half", {23, 3}, false, true, {}, {24, 3}},
        {"held back while a clear runs", {24, 3}, true, true, {}, {25, 3}},
        {"held back below three blocks", {24, 2}, false, true, {}, {25, 2}},
        {"a board that cannot take it: offered, yet the first is still to come",
         {24, 3},
         false,
         false,
         {},
         {0, 0, true, true, false}},
        {"the first missed by the full cycle: the wheel comes",
         {49, 3},
         false,
         true,
         {false, true, false},
         {0, 0, true, false, true}},
        {"after the first, the accumulated reward at the full cycle",
         {49, 3, false, false, true},
         false,
         true,
         {true, false, false},
         {0, 0, false, true, false}},
        {"the wheel never follows itself",
         {49, 3, true, false, true},
         false,
         true,
         {},
         {50, 3, true, false, true}},
        {"the wheel after an accumulated reward",
         {49, 3, false, true, false},
         false,
         true,
         {false, true, false},
         {0, 0, false, false, true}},
    };
    for (const Case& c : cases) {
        LevelFlow flow = c.before.Flow();
        // The tick adds its second before it decides: 24 becomes 25 and the reward is due, while
        // 23 becomes 24 and waits.
        EXPECT_EQ(flow.Tick(c.clearing, c.boardTakesPopup), c.due) << c.what;
        EXPECT_EQ(Clock::Of(flow), c.after) << c.what;
    }
}

TEST(LevelFlowClockTest, TheMascotPlaysEveryThirtiethTickWhateverThePopups) {
    LevelFlow flow;
    flow.destroyBlock = 3;
    int played = 0;
    for (int tick = 1; tick <= 90; ++tick) {
        // Ticks 30, 60 and 90 are even, so a clear is running whenever the mascot is due; unlike
        // the popups, it does not wait for the board.
        const bool mascot = flow.Tick(tick % 2 == 0, true).mascot;
        EXPECT_EQ(mascot, tick % 30 == 0) << "tick " << tick;
        played += mascot;
    }
    EXPECT_EQ(played, 3);
}

}  // namespace
