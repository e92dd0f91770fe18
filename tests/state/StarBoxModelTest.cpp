/*
 * Checks the stored record of star box progress and the weighted draw of prizes. The record tests
 * run a StarBoxCtrl through OnInit, which loads the record and starts the day's boxes again when
 * the date has changed; a second controller plays the part of a restart. The draw tests seed the
 * shared random generator and hand DrawCardPrizes a small table. The clock, the store and the
 * generator are shared by the process, so the fixture sets the time and the tests set their own
 * seeds.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "state/ConfigManager.h"
#include "state/StarBoxCtrl.h"
#include "state/StarBoxPrizeDraw.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class StarBoxModelTest : public testing_support::ModuleTest {
protected:
    // The clock is set after the base SetUp, so this noon is the time in force when a test starts,
    // whatever the base does with the clock.
    void SetUp() override {
        ModuleTest::SetUp();
        engine::WallClock::Set(Local(2026, 3, 15, 12, 0));
    }
    static int64_t Local(int year, int month, int day, int hour, int minute) {
        return engine::WallClock::FromLocal({year, month, day, hour, minute, 0});
    }
    static std::string Stored() { return engine::PreferenceStore::Instance().GetString("StarBoxModel"); }
    // The reward follows from the ID, so prize 101 pays 1010.
    static Pim::StarBoxRewardData Prize(int id, int weight) {
        Pim::StarBoxRewardData prize;
        prize.ID = id;
        prize.Weight = weight;
        prize.Reward = id * 10;
        return prize;
    }
    // Keys each prize by the decimal text of its ID, the form DrawCardPrizes needs to reach it. A
    // test that wants an unreachable prize calls Set with another key.
    static engine::OrderedMap<Pim::StarBoxRewardData> Table(
        const std::vector<std::pair<int, int>>& idWeights) {
        engine::OrderedMap<Pim::StarBoxRewardData> table;
        for (const auto& [id, weight] : idWeights) table.Set(std::to_string(id), Prize(id, weight));
        return table;
    }
    // Keeps the drawn order and any repeats, since the tests check both.
    static std::vector<int> Ids(const std::vector<Pim::StarBoxRewardData>& prizes) {
        std::vector<int> ids;
        ids.reserve(prizes.size());
        for (const auto& prize : prizes) ids.push_back(prize.ID);
        return ids;
    }

    // Built with the fixture, before SetUp runs, so Local and the change of day follow this zone
    // and not that of the machine.
    testing_support::ScopedTimeZone zone{"Asia/Shanghai"};
};

TEST_F(StarBoxModelTest, AFirstStartStoresAnEmptyRecordStampedNow) {
    StarBoxCtrl ctrl;
    ctrl.OnInit();
    EXPECT_EQ(ctrl.model->lastTime(), engine::WallClock::NowMs());
    // With the clock standing still, the stamp in the text can be compared exactly.
    EXPECT_EQ(Stored(), R"({"gears":0,"gameTimes":0,"lastTime":)" +
                            std::to_string(engine::WallClock::NowMs()) + R"(,"record":{}})");
}

TEST_F(StarBoxModelTest, TheRecordOutlivesARestart) {
    {
        // The block ends this controller before the next one is made, and no save is asked for, so
        // what the second one reads can only have come through the store.
        StarBoxCtrl first;
        first.OnInit();
        first.model->gears(2);
        first.model->gameTimes(5);
        first.model->setReceiveRecord(101);
        // Receipts are counted, not merely flagged: two for 101 read back as 2, and 102, which has
        // none, reads as 0.
        first.model->setReceiveRecord(101);
        first.model->setReceiveRecord(7);
    }
    engine::WallClock::Advance(int64_t{60} * 60 * 1000);  // later the same day
    StarBoxCtrl second;
    second.OnInit();
    EXPECT_EQ(second.model->gears(), 2);
    EXPECT_EQ(second.model->gameTimes(), 5);
    EXPECT_EQ(second.model->getReceiveRecord(101), 2);
    EXPECT_EQ(second.model->getReceiveRecord(7), 1);
    EXPECT_EQ(second.model->getReceiveRecord(102), 0);
    EXPECT_EQ(second.model->lastTime(), Local(2026, 3, 15, 12, 0)) << "the same day keeps its stamp";
}

TEST_F(StarBoxModelTest, TheFirstStartOnALaterDayResetsOnlyTheDaysBoxes) {
    {
        StarBoxCtrl first;
        first.OnInit();
        first.model->gears(3);
        first.model->gameTimes(4);
        first.model->setReceiveRecord(105);
    }
    // Just 12 hours and 1 minute after the fixture's noon, so the reset depends on the calendar
    // day and not on 24 hours having passed.
    const int64_t nextMorning = Local(2026, 3, 16, 0, 1);
    engine::WallClock::Set(nextMorning);
    StarBoxCtrl second;
    second.OnInit();
    // The gears go from 3 to 0 and the stamp moves to the new morning, while the game count of 4
    // and the receipt for 105 carry over.
    EXPECT_EQ(second.model->gears(), 0);
    EXPECT_EQ(second.model->lastTime(), nextMorning);
    EXPECT_EQ(second.model->gameTimes(), 4);
    EXPECT_EQ(second.model->getReceiveRecord(105), 1);
    EXPECT_EQ(Stored(), R"({"gears":0,"gameTimes":4,"lastTime":)" + std::to_string(nextMorning) +
                            R"(,"record":{"105":1}})");
}

TEST_F(StarBoxModelTest, AnUnreadableRecordStartsAfreshInsteadOfFailing) {
    // The closing brace is missing, so this is not one bad member but a text that cannot be parsed
    // at all.
    engine::PreferenceStore::Instance().SetString("StarBoxModel", R"({"gears":"many")");
    StarBoxCtrl ctrl;
    ctrl.OnInit();
    EXPECT_EQ(ctrl.model->gears(), 0);
    EXPECT_EQ(ctrl.model->lastTime(), engine::WallClock::NowMs());
}

TEST_F(StarBoxModelTest, EveryDrawDealsFourDifferentReachablePrizes) {
    const auto table = Table({{101, 30}, {102, 25}, {103, 15}, {104, 5}, {105, 20}, {106, 5}});
    std::set<int> seen;
    // Fixed seeds make the run repeatable: a failure comes back with the seed printed in its
    // message.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Global().Seed(seed);
        const auto ids = Ids(Pim::DrawCardPrizes(table, 4));
        ASSERT_EQ(ids.size(), 4u);
        // A set drops repeats, so a size of 4 means that no prize was dealt twice.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 4u) << "seed " << seed;
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen.size(), 6u) << "every prize can be drawn";
}

TEST_F(StarBoxModelTest, WithExactlyFourPrizesEveryDealShowsAllFourInDrawnOrder) {
    const auto table = Table({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    std::set<std::vector<int>> orders;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Global().Seed(seed);
        auto ids = Ids(Pim::DrawCardPrizes(table, 4));
        // The deal is recorded before it is sorted. Sorting first would make all the orders look
        // alike and leave the last check with one.
        orders.insert(ids);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    }
    EXPECT_GT(orders.size(), 1u) << "the order comes from the draw";
}

TEST_F(StarBoxModelTest, AHeavierPrizeIsDrawnFirstMoreOften) {
    // Prize 4 holds 97 of the total weight of 100, so about 97 first places in 100 deals are to be
    // expected; the bound of 80 leaves wide room for chance.
    const auto table = Table({{1, 1}, {2, 1}, {3, 1}, {4, 97}});
    int heavyFirst = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Global().Seed(seed);
        heavyFirst += Pim::DrawCardPrizes(table, 4).front().ID == 4 ? 1 : 0;
    }
    EXPECT_GT(heavyFirst, 80);
}

struct TooFewCase {
    const char* name;
    engine::OrderedMap<Pim::StarBoxRewardData> table;
};

TEST_F(StarBoxModelTest, ATableThatCannotFillADealDrawsNothingAndSaysSo) {
    // Ends up with four entries of which three can be reached, so counting the table's size alone
    // would wrongly let it through.
    engine::OrderedMap<Pim::StarBoxRewardData> misKeyed = Table({{1, 1}, {2, 1}, {3, 1}});
    misKeyed.Set("04", Prize(4, 1));  // not the decimal text of its ID: unreachable
    const std::vector<TooFewCase> cases = {
        {"empty", {}}, {"three prizes", Table({{1, 1}, {2, 1}, {3, 1}})}, {"one key not its ID", misKeyed}};
    for (const TooFewCase& c : cases) {
        Log().Clear();
        EXPECT_TRUE(Pim::DrawCardPrizes(c.table, 4).empty()) << c.name;
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u) << c.name;
        // CanDealCards takes no table and looks at the shared configuration, so the same table is
        // put there to check that both agree.
        Pim::ConfigManager::Instance().starBoxConfig.rewards = c.table;
        EXPECT_FALSE(StarBoxModel::CanDealCards()) << c.name;
    }
}

TEST_F(StarBoxModelTest, AMisKeyedPrizeIsNeverDrawn) {
    auto table = Table({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Its weight of 1000 stands against four ones. If it counted, it would turn up in nearly all
    // deals, so 50 seeds are plenty to notice it.
    table.Set("x5", Prize(5, 1000));
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Global().Seed(seed);
        const auto ids = Ids(Pim::DrawCardPrizes(table, 4));
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 5), 0);
    }
}

TEST_F(StarBoxModelTest, TheShippedTableCanFillADeal) {
    // Loads the shipped configuration, in place of the small tables used above.
    Pim::ConfigManager::Instance().Initialize();
    EXPECT_TRUE(StarBoxModel::CanDealCards());
}

}  // namespace
