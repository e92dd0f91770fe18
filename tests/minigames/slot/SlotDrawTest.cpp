#include "minigames/slot/SlotDraw.h"

#include "engine/core/Random.h"
#include "minigames/slot/PimSlotConfig.h"
#include "tests/minigames/slot/SlotFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pim::DrawSlotResult;
using Pim::DrawSlotSpin;
using Pim::SlotEntry;
using Pim::SlotRewardMode;
using slot_test::Combination;
using slot_test::Result;
using slot_test::Row;
using slot_test::Symbol;
using slot_test::Symbols;

// The draw on its own, over tables the tests write: loaded, never the model's.
class SlotDrawTest : public slot_test::SlotFixture {
protected:
    void LoadTable() {
        WriteTable();
        Pim::PimSlotConfig::Instance().Initialize();
    }
    // Every ordinary spin lands on 102, 103, 104 (105 has no weight and is not first); each
    // symbol adds its id minus 100 guarantee points and pays 10 to 20 coins.
    void CertainTable() {
        for (const int id : {102, 103, 104, 105}) Item(Symbol(id, 1, 10, 20, id - 100));
        rows = {Row(0, 102, 103, 104), Row(1, 105, 105, 105, 0)};
    }
};

// The guarantee goes on from the one given: an ordinary result, or one whose first match is of
// mode ORDINARY, adds its symbols' points; a special one, landed on or forced at the threshold,
// starts it again; the counter never passes what a record holds.
TEST_F(SlotDrawTest, TheGuaranteeAfterADrawFollowsFromTheOneGiven) {
    struct Case {
        const char* what;
        engine::Json specials;
        int progress;
        int guarantee;
        std::vector<int> symbols;
        int after;
    };
    const Case cases[] = {
        {"no combination", engine::Json::array(), 30, 7, {102, 103, 104}, 7 + 2 + 3 + 4},
        {"no combination at the threshold", engine::Json::array(), 30, 40, {102, 103, 104}, 40 + 9},
        {"a combination the spin does not land on", {Combination({105}, 1)}, 30, 7, {102, 103, 104}, 16},
        {"a jackpot landed on by chance", {Combination({102, 103}, 1)}, 30, 7, {102, 103, 104}, 0},
        {"a good job landed on by chance", {Combination({}, 3)}, 30, 7, {102, 103, 104}, 0},
        {"an ORDINARY first match before a jackpot",
         {Combination({102}, 0), Combination({102, 103, 104}, 1)},
         30,
         7,
         {102, 103, 104},
         16},
        {"one point below the threshold", {Combination({105, 105, 105}, 2)}, 10, 9, {102, 103, 104}, 18},
        {"at the threshold", {Combination({105, 105, 105}, 2)}, 10, 10, {105, 105, 105}, 0},
        {"past the threshold", {Combination({105, 105, 105}, 2)}, 10, 25, {105, 105, 105}, 0},
        {"at the most a record holds", engine::Json::array(), 30, INT_MAX - 3, {102, 103, 104}, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        items = engine::Json::object();
        CertainTable();
        specials = c.specials;
        progress = c.progress;
        LoadTable();
        engine::Rng random(7);
        const std::optional<Pim::SlotResultDraw> drawn = DrawSlotResult(Table(), c.guarantee, random);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(Symbols(drawn->result), c.symbols);
        EXPECT_EQ(drawn->guarantee, c.after);
    }
}

// The rule reads only what it is given: the same generator gives the same spin, and neither the
// engine's generator, the store nor the model moves.
TEST_F(SlotDrawTest, TheSameSourceGivesTheSameSpinAndNothingElseChanges) {
    for (const int id : {101, 102, 103}) Item(Symbol(id, id == 103 ? 2 : 1, 1, 90, 1));
    rows = {Row(0, 101, 102, 103), Row(1, 102, 103, 101), Row(2, 103, 101, 102)};
    specials = {Combination({103, 103, 103}, 1, 1, 1, 2, 5)};
    progress = 6;
    Boot();
    const std::string stored = Stored();
    const engine::Rng global = engine::Random::Global();
    engine::Rng first(42);
    engine::Rng second(42);
    int guarantee = 0;
    int forced = 0;
    for (int spin = 0; spin < 50; ++spin) {
        const std::optional<Pim::SlotDraw> a = DrawSlotSpin(Table(), guarantee, first);
        const std::optional<Pim::SlotDraw> b = DrawSlotSpin(Table(), guarantee, second);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->result, b->result) << spin;
        EXPECT_EQ(a->outcome.paid, b->outcome.paid) << spin;
        EXPECT_EQ(a->guarantee, b->guarantee) << spin;
        forced += guarantee >= progress ? 1 : 0;
        guarantee = a->guarantee;
    }
    EXPECT_GT(forced, 0) << "the threshold was never reached";
    engine::Rng after = engine::Random::Global();
    engine::Rng before = global;
    EXPECT_EQ(after.NextU64(), before.NextU64()) << "the engine's generator was drawn from";
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(Model().guarantee(), 0);
}

// What a result pays: an ordinary one a line per paying reel, doubled by each seven; a special
// one its combination's lines as they are.
TEST_F(SlotDrawTest, TheOutcomeNamesTheCombinationAndPaysTheLinesWithTheSevensDoubling) {
    Item(Symbol(101, 0, 0, 0));
    Item(Symbol(102, 1, 20, 20));
    Item(Symbol(103, 2, 0.5, 0.5));
    rows = {Row(0, 101, 101, 101), Row(1, 102, 102, 102), Row(2, 103, 103, 103)};
    specials = {Combination({103, 103, 103}, 1, 1, 1, 2, 5)};
    LoadTable();
    struct Case {
        std::vector<int> symbols;
        SlotRewardMode mode;
        std::vector<float> lines;
        std::vector<float> paid;
    };
    const Case cases[] = {
        {{102, 102, 103}, SlotRewardMode::ORDINARY, {20, 20, 0.5f}, {20, 20, 0.5f}},
        {{101, 102, 103}, SlotRewardMode::ORDINARY, {20, 0.5f}, {40, 1}},
        {{101, 101, 102}, SlotRewardMode::ORDINARY, {20}, {80}},
        {{101, 101, 101}, SlotRewardMode::ORDINARY, {}, {}},
        {{103, 103, 103}, SlotRewardMode::JACKPOT, {5}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.symbols));
        engine::Rng random(1);
        const Pim::SlotOutcome outcome = Pim::SlotOutcomeOf(Result(c.symbols), Table(), random);
        EXPECT_EQ(outcome.mode, c.mode);
        EXPECT_EQ(outcome.combination != nullptr, c.mode != SlotRewardMode::ORDINARY);
        std::vector<float> lines;
        std::vector<float> paid;
        for (const auto& line : outcome.lines) lines.push_back(line.amount);
        for (const auto& line : outcome.paid) paid.push_back(line.amount);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(paid, c.paid);
    }
}

TEST_F(SlotDrawTest, ATableThatCannotBeSpunOnDrawsNothingWithTheReason) {
    LoadTable();
    Log().Clear();
    engine::Rng random(3);
    EXPECT_FALSE(DrawSlotResult(Table(), 0, random));
    EXPECT_FALSE(DrawSlotSpin(Table(), 50, random));
    const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("PimSlotModel: no spin, ", 0), 0u) << errors[0];
}

}  // namespace
