/*
 * Loads the shipped slot table and small ones built as JSON, and checks how PimSlotConfig judges
 * them and what the model then draws. Most tests edit the fixture's rows, items, specials or
 * progress, call Boot, and read the table, the model and the log. Three outcomes are kept apart: a
 * table that fails to load ends up empty, one that loads but cannot be spun on gives a reason, and
 * an odd but playable one only warns. The table is a single shared instance whose contents are
 * replaced by Initialize, and the log is cleared before a step whose lines are counted.
 */
#include "minigames/slot/PimSlotConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "minigames/slot/PimSlotModel.h"
#include "tests/minigames/slot/SlotFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Pim::PimSlotConfig;
using Pim::SlotEntry;
using slot_test::Combination;
using slot_test::Row;
using slot_test::Symbol;

class SlotConfigTest : public slot_test::SlotFixture {
protected:
    // Two rows of three coin symbols and one combination of all three: a table the machine spins on.
    void SmallTable() {
        // The symbol 101 gets 0 where the others get 1, because it is the seven and a seven that
        // pays draws a warning.
        for (const int id : {101, 102, 103}) Item(Symbol(id, id == 101 ? 0 : 1));
        // Each reel carries just two of the three symbols: reel 1 has 101 and 102, reel 2 has 102
        // and 103, reel 3 has 103 and 101. The combination 102, 103, 101 therefore fits, while 101
        // in its second position would not; the cases of unusable tables build on this.
        rows = {Row(0, 101, 102, 103), Row(1, 102, 103, 101)};
        specials = {Combination({102, 103, 101}, 2)};
    }
    // Looks at the per-reel lists as well as the rows in the config, so leftovers of an earlier
    // load are noticed in either place.
    static bool Empty(const PimSlotConfig& table) {
        const Pim::SlotConfigStruct& config = table.config();
        return config.Rells.empty() && config.Items.empty() && config.SpecialReward.empty() &&
               config.General.PrizeProgress.Value == 0 && table.reels()[0].empty() &&
               table.reels()[1].empty() && table.reels()[2].empty();
    }
    // The table cannot be spun on: no result, and the stored record is left as it was.
    void ExpectNoSpin() {
        const std::string before = Stored();
        // Cleared so that the single error counted below comes from the refused draw and not from
        // loading the table. Callers must read the load's own log lines before calling this.
        Log().Clear();
        EXPECT_TRUE(Model().GetRandomResult().empty());
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
    }
};

// Every row of the shipped table shows what it pays: its symbols are in Items, each stop index
// is a row of the same symbol, each non-seven symbol pays coins or cash and the seven pays
// nothing, and every combination's symbols are on their reels and can be forced.
TEST_F(SlotConfigTest, TheShippedTableLoadsCleanlyAndEveryReelStopsOnTheSymbolItPays) {
    UseShippedAssets();
    PimSlotConfig& table = PimSlotConfig::Instance();
    table.Initialize();
    EXPECT_TRUE(Quiet()) << LogText();
    std::string why;
    ASSERT_TRUE(table.IsUsable(why)) << why;
    const Pim::SlotConfigStruct& config = table.config();
    ASSERT_GE(config.Rells.size(), 6u);
    ASSERT_LE(config.Rells.size(), 8u);
    EXPECT_GT(config.General.PrizeProgress.Value, 0);
    const std::set<std::string> icons = {"sym_seven", "sym_cherry",  "sym_bell", "sym_lemon",
                                         "sym_bar",   "sym_diamond", "sym_coin"};
    // Items is keyed by text, so each key has to spell the id of the symbol stored under it.
    for (const auto& [key, item] : config.Items) {
        SCOPED_TRACE("symbol " + key);
        EXPECT_EQ(key, std::to_string(item.Id));
        EXPECT_TRUE(icons.contains(item.Icon)) << item.Icon;
        EXPECT_LE(item.RewardRange[0], item.RewardRange[1]);
        EXPECT_GE(item.Prize, 0);
    }
    EXPECT_EQ(table.GetItem(101)->Icon, "sym_seven");
    for (size_t r = 0; r < table.reels().size(); ++r) {
        const PimSlotConfig::Reel& reel = table.reels()[r];
        ASSERT_EQ(reel.size(), config.Rells.size());
        for (size_t row = 0; row < reel.size(); ++row) {
            SCOPED_TRACE("reel " + std::to_string(r + 1) + " row " + std::to_string(row));
            // An entry holds the symbol id, its weight and the row the reel stops at, in that
            // order.
            const SlotEntry& entry = reel[row];
            const SlotEntry& fromRow = r == 0 ? config.Rells[row].Rell1
                                              : (r == 1 ? config.Rells[row].Rell2 : config.Rells[row].Rell3);
            EXPECT_EQ(entry, fromRow) << "the reel lists keep the row order";
            const Pim::RellItem* item = table.GetItem(entry[0]);
            ASSERT_NE(item, nullptr);
            EXPECT_GT(entry[1], 0);
            ASSERT_GE(entry[2], 0);
            // Both bounds are fatal checks, because the stop index is used as a subscript right
            // after them.
            ASSERT_LT(static_cast<size_t>(entry[2]), reel.size());
            // The stop row may differ from the entry's own row as long as it shows the same
            // symbol: an entry for 102 at row 4 may stop at row 1 if row 1 also shows 102.
            EXPECT_EQ(reel[static_cast<size_t>(entry[2])][0], entry[0])
                << "the reel stops on the drawn symbol";
            if (Pim::PimSlotModel::IsSeven(entry[0])) EXPECT_TRUE(item->Type != 1 && item->Type != 2);
            else EXPECT_TRUE(item->Type == 1 || item->Type == 2) << item->Type;
        }
    }
    ASSERT_FALSE(config.SpecialReward.empty());
    std::set<Pim::SlotRewardMode> modes;
    for (size_t i = 0; i < config.SpecialReward.size(); ++i) {
        const Pim::SpecialRewardItem& combination = config.SpecialReward[i];
        SCOPED_TRACE("combination " + std::to_string(i));
        modes.insert(combination.RewardMode);
        EXPECT_GT(combination.Weight, 0);
        // Fatal, because each position of Match is used below as an index into the three reels.
        ASSERT_LE(combination.Match.size(), 3u);
        // Collects the first entry on each reel that carries the wanted symbol, which together
        // form a result the reels can show.
        std::vector<SlotEntry> shown;
        for (size_t k = 0; k < combination.Match.size(); ++k) {
            const PimSlotConfig::Reel& reel = table.reels()[k];
            bool found = false;
            for (const SlotEntry& entry : reel) {
                if (entry[0] != combination.Match[k]) continue;
                if (!found) shown.push_back(entry);
                found = true;
            }
            EXPECT_TRUE(found) << combination.Match[k] << " is not on reel " << k + 1;
        }
        // Counts the symbols other than the seven: 101, 101, 102 has one and passes, while 101,
        // 102, 103 has two and fails.
        if (combination.ObtainType == 1) {
            int others = 0;
            for (const int id : combination.Match) others += Pim::PimSlotModel::IsSeven(id) ? 0 : 1;
            EXPECT_LE(others, 1) << "a single payout shows at most one symbol besides the sevens";
        }
        // Only a Match of three symbols, all found, gives a full result to look up. Any index
        // other than i means that this combination is not the one recognised when its own symbols
        // show.
        if (shown.size() == 3) {
            EXPECT_EQ(config.FindCombination(shown), static_cast<int>(i)) << "hidden";
        }
    }
    // Comparing sets demands that all three presentations occur somewhere in the table and that no
    // other value does.
    EXPECT_EQ(modes, (std::set<Pim::SlotRewardMode>{Pim::SlotRewardMode::JACKPOT, Pim::SlotRewardMode::BIGWIN,
                                                    Pim::SlotRewardMode::GOODJOB}));
    EXPECT_TRUE(Quiet()) << LogText();
}

TEST_F(SlotConfigTest, AMissingOrEmptyTableIsSkippedWithItsLineAndNothingCanBeSpun) {
    const std::string line = "<color=#FF0000>加载Slot配置错误,跳过加载</color>";
    SmallTable();
    Boot();
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "empty text" : "no resource");
        WriteTable();
        // The pass before this one may have left the root at a directory that does not exist, so
        // each pass points it back and loads a good table before breaking it. Without that good
        // load, an empty table afterwards would prove nothing.
        engine::Resources::SetRoot(dir.Path());
        PimSlotConfig::Instance().Initialize();
        ASSERT_TRUE(PimSlotConfig::Instance().IsUsable());
        Log().Clear();
        if (exists) WriteTableText("");
        else engine::Resources::SetRoot(dir.Path() / "nowhere");
        PimSlotConfig::Instance().Initialize();
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error), std::vector<std::string>{line});
        EXPECT_TRUE(Empty(PimSlotConfig::Instance())) << "the table loaded before is gone";
        std::string why;
        EXPECT_FALSE(PimSlotConfig::Instance().IsUsable(why));
        EXPECT_FALSE(why.empty());
        // A lookup in the emptied table gives nullptr, even for a symbol it held a moment ago.
        EXPECT_EQ(PimSlotConfig::Instance().GetItem(101), nullptr);
        ExpectNoSpin();
    }
}

TEST_F(SlotConfigTest, ATableThatDoesNotParseIsAnErrorNamingWhyAndLeavesTheTableEmpty) {
    struct Case {
        const char* what;
        std::string text;
        std::string why;  // empty: the parser's own message for the text
    };
    // Reasons about a member name it by its path, such as Items.101.RewardRange. The last text is
    // a valid empty object followed by 4194304 spaces, 4194306 bytes in all, so its size alone
    // gets it refused.
    const Case cases[] = {
        {"not JSON", R"({"Rells": [)", ""},
        {"not an object", "[1, 2]", "expected an object, found [1,2]"},
        {"a reel entry of two numbers", R"({"Rells": [{"Rell1": [101, 5]}]})",
         R"(member "Rells[0].Rell1": expected a list of 3 values, found [101,5])"},
        {"a range of one number", R"({"Items": {"101": {"Id": 101, "RewardRange": [1]}}})",
         R"(member "Items.101.RewardRange": expected a list of 2 values, found [1])"},
        {"a presentation that names nothing", R"({"SpecialReward": [{"Match": [], "RewardMode": 7}]})", ""},
        {"a payout of no currency", R"({"SpecialReward": [{"Match": [], "RewardType": 3}]})", ""},
        {"a threshold that is text", R"({"General": {"PrizeProgress": {"Key": "a", "Value": "30"}}})", ""},
        {"larger than a table can be", "{}" + std::string(size_t{4} << 20, ' '),
         "Config/SlotConfig is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        WriteTableText(c.text);
        PimSlotConfig::Instance().Initialize();
        EXPECT_TRUE(Empty(PimSlotConfig::Instance()));
        EXPECT_FALSE(PimSlotConfig::Instance().IsUsable());
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "<color=#FF0000>解析Slot配置错误: ";
        const std::string suffix = "</color>";
        ASSERT_TRUE(errors[0].starts_with(prefix) && errors[0].ends_with(suffix)) << errors[0];
        // Cuts out the reason between the fixed wrapping; the assertion above ensures that both
        // ends are there, so the length cannot wrap below zero.
        const std::string why =
            errors[0].substr(prefix.size(), errors[0].size() - prefix.size() - suffix.size());
        // Text that is not JSON must be reported in the parser's own words, obtained here by
        // parsing it again. Text that parses but holds a bad value, such as a RewardMode of 7,
        // reaches the last branch, where some reason is enough.
        if (!c.why.empty()) {
            EXPECT_EQ(why, c.why);
        } else if (std::string parser; !engine::ParseJson(c.text, &parser)) {
            EXPECT_EQ(why, parser);
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
}

// A table that parses but cannot be spun on says why, once, and every spin on it is refused.
TEST_F(SlotConfigTest, ATableMissingASymbolOrCombinationIsUnusableWithTheReasonAndNoSpinIsDrawn) {
    // Holds references to the fixture's own tables, so a case can edit them in place from a lambda
    // that captures nothing.
    struct Draft {
        engine::Json& rows;
        engine::Json& items;
        engine::Json& specials;
    };
    struct Case {
        const char* what;
        std::function<void(const Draft&)> change;
        const char* named;  // what the reason names
    };
    // The reasons count reels from 1, but rows, positions and combinations from 0. The appended
    // combination 102, 101 is thus number 1, and its 101 at position 1 belongs to reel 2, which
    // shows only 102 and 103.
    const Case cases[] = {
        {"no rows", [](const Draft& t) { t.rows = engine::Json::array(); }, "no reel rows"},
        {"a reel symbol Items lacks", [](const Draft& t) { t.items.erase("103"); },
         "reel 2 row 1 shows the symbol 103, which Items does not have"},
        {"a combination symbol its reel lacks",
         [](const Draft& t) {
             t.specials.push_back(Combination({102, 101}, 3));
         },
         "special combination 1 position 1 names the symbol 101, which reel 2 does not have"},
        {"a combination longer than the reels",
         [](const Draft& t) {
             t.specials.push_back(Combination({101, 102, 103, 101}, 3));
         },
         "special combination 1 position 3 lies beyond the 3 reels"},
        {"a stop index outside the reel",
         [](const Draft& t) {
             // A reel of two rows has the stop indices 0 and 1, so 2 is the first one outside.
             t.rows[1]["Rell2"] = {103, 10, 2};
         },
         "reel 2 row 1 stops at row 2, outside its 2 rows"},
        {"a negative stop index",
         [](const Draft& t) {
             t.rows[0]["Rell1"] = {101, 10, -1};
         },
         "reel 1 row 0 stops at row -1"},
        {"a reel whose rows all weigh 0",
         [](const Draft& t) {
             // The weight is the middle number of an entry; with it at 0 in each row, the reel has
             // nothing to draw from.
             for (engine::Json& row : t.rows) row["Rell3"][1] = 0;
         },
         "reel 3 has no row with a weight above 0"},
        {"a reel of negative weights",
         [](const Draft& t) {
             // A negative weight counts no more than 0 does, so this reel has no row that can be
             // drawn either.
             t.rows[0]["Rell1"][1] = -5;
             t.rows[1]["Rell1"][1] = 0;
         },
         "reel 1 has no row with a weight above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the table afresh for each case, putting back the rows, combinations and symbols
        // that the case before changed or erased.
        SmallTable();
        c.change(Draft{rows, items, specials});
        Log().Clear();
        Boot();
        std::string why;
        EXPECT_FALSE(Table().IsUsable(why));
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The logged error has to carry the same reason that IsUsable hands back.
        EXPECT_NE(errors[0].find(why), std::string::npos) << errors[0];
        ExpectNoSpin();
        // A refused draw must not move the guarantee forward.
        EXPECT_EQ(Model().guarantee(), 0);
    }
}

// Combinations none of which weighs anything cannot be drawn by weight: the guarantee forces none
// (the first in the table would be shown on every forced spin), and they pay only when landed on.
TEST_F(SlotConfigTest, CombinationsWithoutWeightAreAnErrorAndTheGuaranteeForcesNone) {
    for (const int id : {101, 102, 103}) Item(Symbol(id, id == 101 ? 0 : 1));
    // Each reel carries all three symbols here, so three of a kind can also be landed on by an
    // ordinary draw.
    rows = {Row(0, 101, 102, 103), Row(1, 102, 103, 101), Row(2, 103, 101, 102)};
    specials = {Combination({101, 101, 101}, 1, 0, 1, 2, 5), Combination({102, 102, 102}, 2, 0)};
    // A threshold of 0 makes the guarantee due on every spin, so any forcing would show at once.
    progress = 0;
    Boot();
    ASSERT_TRUE(Table().IsUsable());
    EXPECT_FALSE(Table().ForcesCombinations());
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        std::vector<std::string>{"PimSlotConfig: no special combination has a Weight above 0; the "
                                 "guarantee forces none, and every spin is drawn by the reels' weights"});
    // A fixed seed makes the 40 draws the same on each run.
    engine::Random::Seed(3);
    int jackpots = 0;
    for (int spin = 0; spin < 40; ++spin) {
        const std::vector<SlotEntry> result = Model().GetRandomResult();
        ASSERT_EQ(result.size(), 3u);
        jackpots += Table().config().FindCombination(result) == 0 ? 1 : 0;
    }
    // With equally weighted rows three sevens land once in 27 spins, about 1.5 times in 40,
    // whereas forcing the first combination would give 40.
    EXPECT_LT(jackpots, 5) << "a jackpot comes only when the three reels land on it";

    // With one combination of some weight, a threshold of 0 forces it on every spin: allowed, but
    // warned about by name.
    specials[1]["Weight"] = 1;
    Log().Clear();
    Boot();
    // Only the second combination has a weight, and one is enough for the guarantee to have
    // something to force.
    EXPECT_TRUE(Table().ForcesCombinations());
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Warning),
        std::vector<std::string>{
            "PimSlotConfig: General.PrizeProgress is 0; every spin is forced to a special combination"});
}

TEST_F(SlotConfigTest, SymbolsAreFoundByTheirIdWithoutALogLine) {
    SmallTable();
    items["102"]["RewardRange"] = {0.05, 0.25};
    Boot();
    Log().Clear();
    ASSERT_NE(Table().GetItem(102), nullptr);
    EXPECT_FLOAT_EQ(Table().GetItem(102)->RewardRange[1], 0.25f);
    EXPECT_EQ(Table().GetItem(102)->Icon, "sym_102");
    // An absent id, a negative one and 0 all give nullptr and log nothing, so a lookup can serve
    // to ask whether a symbol exists.
    EXPECT_EQ(Table().GetItem(104), nullptr);
    EXPECT_EQ(Table().GetItem(-102), nullptr);
    EXPECT_EQ(Table().GetItem(0), nullptr);
    EXPECT_TRUE(Quiet()) << LogText();
}

// Tables the machine spins on but that show or pay otherwise than meant are warned about.
TEST_F(SlotConfigTest, AReelStoppingOnAnotherSymbolAndSymbolsThatPayAgainstTheRulesAreWarnedAbout) {
    SmallTable();
    // The stop index 0 lies within the reel but names the row of 101, so a drawn 102 would come to
    // rest showing the seven. Being in range, it is a warning and leaves the table usable.
    rows[1]["Rell1"] = {102, 10, 0};
    items["101"]["Type"] = 2;
    items["103"]["Type"] = 5;
    // The symbol 104 is on no reel, yet the mismatch between its key and its id is still reported.
    items["104"] = Symbol(105);
    Boot();
    EXPECT_TRUE(Table().IsUsable());
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    // The whole list is compared, so the order of the warnings counts and an extra one fails the
    // test.
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{
            "PimSlotConfig: the symbol 101 on the reels has Type 2, which pays although it is the seven",
            "PimSlotConfig: the symbol 103 on the reels has Type 5, which pays nothing in an ordinary result",
            "PimSlotConfig: the symbol keyed \"104\" has the id 105",
            "PimSlotConfig: reel 1 row 1 draws the symbol 102 but stops on a row showing 101"}));
    Log().Clear();
    specials = engine::Json::array();
    WriteTable();
    PimSlotConfig::Instance().Initialize();
    EXPECT_TRUE(Table().IsUsable());
    // The odd rows and items from above are still in the table and may warn again, so only the
    // first line is compared; the missing combinations have to be reported ahead of the rest.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning).front(),
              "PimSlotConfig: the table has no special combinations; every spin is ordinary");
}

}  // namespace
