#include "minigames/slot/PimSlotModel.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/template/Record.h"
#include "state/ModelData.h"
#include "state/SDKSetting.h"
#include "tests/minigames/slot/SlotFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Pim::SlotEntry;
using Pim::SlotRewardMode;
using slot_test::Combination;
using slot_test::Result;
using slot_test::Row;
using slot_test::Symbol;
using slot_test::Symbols;

// Hears the day monitor's new days, as the models do.
struct DayProbe : Pim::MonitorModel {
    DayProbe() { Register(this); }
    void OnNewDayFromLogin() override { ++days; }
    void OnNewDayFromDynamic() override { ++days; }
    int days = 0;
};

// A weight beside which a combination of weight 0 listed first is drawn only when the draw gives 0.
constexpr int BIG = 1000000;

class SlotModelTest : public slot_test::SlotFixture {
protected:
    // Every ordinary spin lands on 102, 103, 104 (105 has no weight and is not first); each
    // symbol adds its id minus 100 guarantee points.
    void CertainTable() {
        for (const int id : {102, 103, 104, 105}) Item(Symbol(id, 1, 10, 20, id - 100));
        rows = {Row(0, 102, 103, 104), Row(1, 105, 105, 105, 0)};
    }
    // Six rows per reel; 105 and 106 never come up in an ordinary spin (weight 0, never first).
    void ForcingTable() {
        for (const int id : {101, 102, 103, 105, 106}) Item(Symbol(id, id == 101 ? 0 : 1, 10, 20, 1));
        rows = {Row(0, 102, 103, 102),    Row(1, 103, 102, 103), Row(2, 105, 105, 105, 0),
                Row(3, 106, 106, 106, 0), Row(4, 102, 103, 102), Row(5, 101, 101, 101, 0)};
    }
    static int CombinationIndex(const std::vector<SlotEntry>& result) {
        const Pim::SpecialRewardItem* found = Model().GetResultConfig(result);
        if (!found) return -1;
        return static_cast<int>(found - Table().config().SpecialReward.data());
    }
};

TEST_F(SlotModelTest, ANewInstallStoresItsRecordAtOnceAndNothingIsDue) {
    UseShippedAssets();
    Boot();
    EXPECT_EQ(Stored(),
              R"({"spinTimes":0,"needWatchVideo":false,"spinCd":0,"guarantee":0,"pendingSpin":null})");
    EXPECT_TRUE(Quiet()) << LogText();
}

// The first combination of the table that a result matches wins; an empty Match matches every
// result and a short one compares only the first reels.
TEST_F(SlotModelTest, TheFirstMatchingCombinationWinsComparingOnlyThePositionsOfItsMatch) {
    Item(Symbol(101, 0));
    Item(Symbol(102));
    Item(Symbol(103));
    rows = {Row(0, 101, 101, 101), Row(1, 102, 102, 102), Row(2, 103, 103, 103)};
    specials = {Combination({101, 101, 101}, 1), Combination({102, 102}, 3), Combination({103}, 2),
                Combination({}, 0), Combination({102}, 1)};
    Boot();
    struct Case {
        std::vector<int> result;
        int expected;
    };
    const Case cases[] = {
        {{101, 101, 101}, 0}, {{102, 102, 101}, 1}, {{102, 102, 103}, 1}, {{103, 101, 102}, 2},
        {{103, 103, 103}, 2}, {{101, 101, 102}, 3}, {{102, 103, 102}, 3}, {{101, 102, 102}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.result));
        EXPECT_EQ(CombinationIndex(Result(c.result)), c.expected);
    }
    specials.erase(3);
    WriteTable();
    Pim::PimSlotConfig::Instance().Initialize();
    EXPECT_EQ(CombinationIndex(Result({102, 103, 102})), 3) << "the one-symbol combination, now fourth";
    EXPECT_EQ(Model().GetResultConfig(Result({101, 102, 103})), nullptr);
    EXPECT_EQ(Model().GetResultConfig(Result({101, 101})), nullptr) << "a result shorter than the Match";
}

// A special result resets the guarantee whether it was forced or landed on by chance; an
// ordinary one, or one whose first match is of mode ORDINARY, adds the points of its symbols.
TEST_F(SlotModelTest, ALandedSpecialResultResetsTheGuaranteeAndAnOrdinaryFirstMatchAddsPoints) {
    struct Case {
        const char* what;
        engine::Json specials;
        int guarantee;  // after one spin from 7 points
    };
    const Case cases[] = {
        {"no combination", engine::Json::array(), 7 + 2 + 3 + 4},
        {"a combination the spin does not land on", {Combination({105}, 1)}, 7 + 9},
        {"a jackpot landed on by chance", {Combination({102, 103}, 1)}, 0},
        {"a good job landed on by chance", {Combination({}, 3)}, 0},
        {"a first match of mode ORDINARY before a jackpot",
         {Combination({102}, 0), Combination({102, 103, 104}, 1)},
         7 + 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CertainTable();
        specials = c.specials;
        Store(R"({"guarantee":7})");
        Boot();
        Restart();
        const std::vector<SlotEntry> result = Model().GetRandomResult();
        ASSERT_EQ(Symbols(result), (std::vector<int>{102, 103, 104}));
        EXPECT_EQ(result[1], (SlotEntry{103, 10, 0}));
        EXPECT_EQ(Model().guarantee(), c.guarantee);
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data())) << "saved at once";
    }
}

// Below the threshold the spin is ordinary; at or above it, the spin shows a special combination
// drawn by weight, each symbol the first entry of its reel with that symbol, and the counter
// starts again.
TEST_F(SlotModelTest, AGuaranteeReachingTheThresholdForcesASpecialCombinationAndStartsAgain) {
    ForcingTable();
    progress = 10;
    specials = {Combination({106, 106, 106}, 2, 1), Combination({105, 105, 105}, 1, 0)};
    struct Case {
        int guarantee;
        bool forced;
    };
    for (const Case& c : {Case{9, false}, Case{10, true}, Case{25, true}}) {
        SCOPED_TRACE(c.guarantee);
        Store(R"({"guarantee":)" + std::to_string(c.guarantee) + "}");
        Boot();
        Restart();
        const std::vector<SlotEntry> result = Model().GetRandomResult();
        ASSERT_EQ(result.size(), 3u);
        if (c.forced) {
            EXPECT_EQ(result, (std::vector<SlotEntry>{{106, 0, 3}, {106, 0, 3}, {106, 0, 3}}));
            EXPECT_EQ(Model().GetResultConfig(result)->RewardMode, SlotRewardMode::BIGWIN);
            EXPECT_EQ(Model().guarantee(), 0);
        } else {
            EXPECT_EQ(Model().GetResultConfig(result), nullptr);
            EXPECT_EQ(Model().guarantee(), c.guarantee + 3);
        }
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data()));
    }
}

// A combination shorter than the reels is forced with the open reels drawn as in an ordinary spin,
// never so that an earlier combination of the table is the one the result shows; where such
// fillings are rare they are searched for.
TEST_F(SlotModelTest, AForcedShortCombinationFillsTheOpenReelsWithoutShowingAnEarlierCombination) {
    struct Case {
        const char* what;
        engine::Json specials;
        int forced;       // the index of the one combination with a weight
        int weightOf102;  // of reel 2's rows 0 and 4 and reel 3's
    };
    const Case cases[] = {
        {"an earlier combination on two reels",
         {Combination({102, 103}, 1, 0), Combination({102}, 3, BIG)},
         1,
         10},
        {"an earlier combination on the open reels only rarely missed",
         {Combination({103, 102}, 1, 0), Combination({103}, 3, BIG)},
         1,
         300},
        {"an empty Match after a full one",
         {Combination({102, 103, 102}, 1, 0), Combination({}, 3, BIG)},
         1,
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForcingTable();
        rows[0]["Rell2"] = {102, c.weightOf102, 0};
        rows[1]["Rell2"] = {103, 1, 1};
        rows[4]["Rell3"] = {102, c.weightOf102, 4};
        progress = 0;
        specials = c.specials;
        Boot();
        engine::Random::Seed(7);
        std::map<std::vector<int>, int> seen;
        for (int spin = 0; spin < 200; ++spin) {
            const std::vector<SlotEntry> result = Model().GetRandomResult();
            ASSERT_EQ(result.size(), 3u);
            ASSERT_EQ(CombinationIndex(result), c.forced) << testing::PrintToString(Symbols(result));
            ++seen[Symbols(result)];
        }
        EXPECT_GE(seen.size(), 2u) << "the open reels are drawn, not fixed";
        EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    }
}

TEST_F(SlotModelTest, ACombinationHiddenOnEveryFillingIsAnErrorAndStillGivesThreeEntries) {
    ForcingTable();
    progress = 0;
    specials = {Combination({}, 1, 0), Combination({102}, 3, BIG)};
    Boot();
    const std::vector<SlotEntry> result = Model().GetRandomResult();
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], (SlotEntry{102, 10, 0}));
    EXPECT_EQ(CombinationIndex(result), 0);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"PimSlotModel: special combination 1 is hidden by an earlier one on every "
                                 "filling of the reels; the earlier one is shown"});
}

// With the default settings (video every 3 spins, cooling every 6, 60 seconds) a video is due
// after spins 2, 5, 8, ... and a cooling starts after spins 5, 11, 17, ...; the countdown falls
// once a second while the module runs and resumes from what is stored after a restart.
TEST_F(SlotModelTest, TheDefaultSettingsMakeAVideoDueAfterSpins258AndACoolingAfter51117) {
    CertainTable();
    Boot();
    int completed = 0;
    Model().spinComplete.Add([&] { ++completed; }, nullptr);
    std::vector<int> videos;
    std::vector<int> coolings;
    for (int spin = 1; spin <= 17; ++spin) {
        // The button stays disabled while cooling, so each spin starts without one.
        if (Model().spinCd() > 0) Seconds(Model().spinCd() + 1);
        ASSERT_EQ(Model().spinCd(), 0) << spin;
        Model().spinTimes(Model().spinTimes() + 1);
        if (Model().needWatchVideo()) videos.push_back(spin);
        if (Model().spinCd() > 0) coolings.push_back(spin);
        if (Model().needWatchVideo()) Model().needWatchVideo(false);
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data())) << spin;
        if (spin == 5) {
            EXPECT_EQ(Model().spinCd(), 60);
            Seconds(1);
            EXPECT_EQ(Model().spinCd(), 59);
            EXPECT_NE(Stored().find(R"("spinCd":59,)"), std::string::npos) << Stored();
            Seconds(10);
            EXPECT_EQ(Model().spinCd(), 49);
            engine::WallClock::Advance(int64_t{60} * 60 * 1000);  // an hour with the module closed
            Restart();
            EXPECT_EQ(Model().spinCd(), 49);
            Seconds(9);
            EXPECT_EQ(Model().spinCd(), 40) << "one countdown, the last run's gone with its model";
            Seconds(45);
            EXPECT_EQ(Model().spinCd(), 0) << "the countdown stops at 0";
            EXPECT_NE(Stored().find(R"("spinCd":0,)"), std::string::npos) << Stored();
            Model().spinComplete.Add([&] { ++completed; }, nullptr);
        }
    }
    EXPECT_EQ(videos, (std::vector<int>{2, 5, 8, 11, 14, 17}));
    EXPECT_EQ(coolings, (std::vector<int>{5, 11, 17}));
    EXPECT_EQ(completed, 17);
    EXPECT_EQ(Model().spinCd(), 60);
    Seconds(30);
    EXPECT_EQ(Model().spinCd(), 30);
}

TEST_F(SlotModelTest, IntervalsOfZeroNeverMakeAVideoDueNorStartACooling) {
    WriteSettings(R"({"slotVideoInterval": 0, "slotCoolingInterval": 0, "slotCoolingTime": 60})");
    CertainTable();
    Boot();
    for (int spin = 1; spin <= 10; ++spin) Model().spinTimes(spin);
    EXPECT_FALSE(Model().needWatchVideo());
    EXPECT_EQ(Model().spinCd(), 0);
}

TEST_F(SlotModelTest, SpinsTheGuaranteeAndADueVideoSurviveNewDaysAndRestarts) {
    CertainTable();
    Boot();
    Model().spinTimes(4);
    Model().needWatchVideo(true);
    ASSERT_FALSE(Model().GetRandomResult().empty());
    ASSERT_EQ(Model().guarantee(), 9);
    const std::string before = Stored();
    DayProbe probe;
    NextDay();
    EXPECT_EQ(probe.days, 1);
    Restart();
    NextDay();
    EXPECT_EQ(probe.days, 2);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Model().spinTimes(), 4);
    EXPECT_EQ(Model().guarantee(), 9);
    EXPECT_TRUE(Model().needWatchVideo());
}

// What cannot be read gets a new install's value with an error line; every other member is kept.
TEST_F(SlotModelTest, ACorruptRecordIsAnErrorAndANewInstallsValueForWhatIsBrokenOnly) {
    CertainTable();
    Boot();
    struct Case {
        const char* what;
        std::string stored;
        const char* named;  // what the error line names
        std::function<void()> check;
    };
    const Case cases[] = {
        {"not JSON", "{spinTimes: 3", "cannot be read",
         [] {
             EXPECT_EQ(Model().spinTimes(), 0);
             EXPECT_EQ(engine::PreferenceStore::Instance().GetString("pim_slot_data.unreadable"),
                       "{spinTimes: 3");
         }},
        {"a count of the wrong type", R"({"spinTimes":"many","guarantee":12,"needWatchVideo":true})",
         "spinTimes",
         [] {
             EXPECT_EQ(Model().spinTimes(), 0);
             EXPECT_EQ(Model().guarantee(), 12);
             EXPECT_TRUE(Model().needWatchVideo());
         }},
        {"a negative cooling", R"({"spinTimes":7,"spinCd":-5})", "spinCd",
         [] {
             EXPECT_EQ(Model().spinTimes(), 7);
             EXPECT_EQ(Model().spinCd(), 0);
         }},
        {"a cooling of 68 years", R"({"spinTimes":7,"spinCd":2147483647})", "clamped to 86400",
         [] {
             EXPECT_EQ(Model().spinCd(), Pim::SDKSetting::MAX_COOLING_SECONDS);
             Seconds(1);
             EXPECT_EQ(Model().spinCd(), Pim::SDKSetting::MAX_COOLING_SECONDS - 1);
         }},
        {"spins next to overflowing", R"({"spinTimes":2147483647,"guarantee":5})", "spinTimes",
         [] {
             EXPECT_EQ(Model().spinTimes(), Pim::MAX_STORED_COUNT);
             EXPECT_EQ(Model().guarantee(), 5);
         }},
        {"a flag that is a number", R"({"needWatchVideo":1,"spinCd":20})", "needWatchVideo",
         [] {
             EXPECT_FALSE(Model().needWatchVideo());
             EXPECT_EQ(Model().spinCd(), 20);
             Seconds(1);
             EXPECT_EQ(Model().spinCd(), 19) << "the kept cooling resumes";
         }},
        {"a record that is a list", "[1,2]", "pim_slot_data", [] { EXPECT_EQ(Model().guarantee(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PreferenceStore::Instance().DeleteKey("pim_slot_data.unreadable");
        Store(c.stored);
        Log().Clear();
        Restart();
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        c.check();
        EXPECT_EQ(Stored(), engine::WriteRecordText(Model().data())) << "written back at once";
    }
}

}  // namespace
