/*
 * Checks the loading of the scratch card table, from the shipped file and from small tables
 * written into a temporary asset root. Each load goes through the one shared PimScratchCardConfig,
 * so a test writes its file, calls Initialize and then inspects the table and the log. Problems
 * come in two grades: unreadable tables and unusable rewards are errors and are dropped, while odd
 * keys, unknown members and excessive card values are warnings and the cards stay. The later tests
 * also draw prizes, to show that what was refused at load cannot be won.
 */
#include "minigames/scratch/PimScratchCardConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "minigames/scratch/ScratchCardData.h"
#include "minigames/scratch/ScratchPrizeDraw.h"
#include "tests/minigames/scratch/ScratchFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Pim::PimScratchCardConfig;

class ScratchCardConfigTest : public testing_support::ModuleTest {
protected:
    // Only puts the file in place and points the asset root at it; the table changes when
    // Initialize is called next. Binary mode keeps the bytes exactly as given, which matters for
    // the malformed texts.
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "Config");
        std::ofstream(dir.Path() / "Config" / "ScratchCardConfig.json", std::ios::binary) << text;
        engine::Resources::SetRoot(dir.Path());
    }
    // Both maps must have no entries, and three of the general limits, back at zero, stand for the
    // general section.
    static bool Empty(const PimScratchCardConfig& table) {
        const Pim::ScratchCardGeneralConfig& general = table.general();
        return table.config().empty() && table.reward().empty() && general.MaxScratchTimes.Value == 0 &&
               general.FirstRewardInterval.Value == 0 && general.CashRate.Value == 0;
    }
    testing_support::TempDir dir;
};

// Every id the shipped table names can be found, so no draw on it meets an unknown one.
TEST_F(ScratchCardConfigTest, TheShippedTableLoadsCleanlyAndEveryIdItNamesExists) {
    PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    table.Initialize();
    EXPECT_TRUE(Log().Lines().empty());
    ASSERT_EQ(table.config().size(), 6u);
    const Pim::ScratchCardGeneralConfig& general = table.general();
    EXPECT_EQ(general.MaxScratchTimes.Value, 8);
    EXPECT_EQ(general.FirstRewardInterval.Value, 4);
    EXPECT_EQ(general.MaxThirdReward.Value, 2);
    EXPECT_EQ(general.CardGroupAmount.Value, 4);
    EXPECT_EQ(general.CashRate.Value, 2);
    int firstPrizeCards = 0;
    std::set<int> unlockDays;
    for (const auto& [key, card] : table.config()) {
        SCOPED_TRACE("card " + key);
        // Cards are found by the text of their key, so a key that differs from the card's own id
        // would make the card unreachable.
        EXPECT_EQ(key, std::to_string(card.ScratchCardId));
        EXPECT_GT(card.CardValue, 0);
        unlockDays.insert(card.UnlockDay);
        // A card takes part in first prizes only when TotalMax is above zero, so FirstReward is
        // looked up for those cards alone.
        if (card.TotalMax > 0) {
            ++firstPrizeCards;
            const Pim::RewardItem* first = table.GetRewardConfig(card.FirstReward);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->RewardType, 2) << "first prizes are cash";
        }
        // The lists are visited through pointers, which avoids copying them. An empty one would
        // leave the card without a prize of that level and currency.
        for (const auto* list :
             {&card.SecondGoldReward, &card.SecondUSDReward, &card.ThirdGoldReward, &card.ThirdUSDReward}) {
            EXPECT_FALSE(list->empty());
            for (const int id : *list) EXPECT_NE(table.GetRewardConfig(id), nullptr) << id;
        }
        // The gold lists may hold only type 1 rewards, coins, and the USD lists only type 2, cash.
        // A mixed list would pay out in a currency other than the one its name promises.
        for (const int id : card.SecondGoldReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 1) << id;
        for (const int id : card.ThirdGoldReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 1) << id;
        for (const int id : card.SecondUSDReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 2) << id;
        for (const int id : card.ThirdUSDReward) EXPECT_EQ(table.GetRewardConfig(id)->RewardType, 2) << id;
    }
    for (const auto& [key, card] : table.config()) {
        SCOPED_TRACE("card " + key);
        // ScratchCardType holds the card's own currency as a number, with the same values as the
        // reward types, so the cast picks the currency in which the headline is compared.
        const auto currency = static_cast<Pim::ScratchCardRewardType>(card.ScratchCardType);
        // Equality is stricter than the check at load, which warns only when the value is above
        // the largest prize. A shipped card that understates its prize fails here too.
        EXPECT_FLOAT_EQ(card.CardValue, Pim::LargestScratchPrize(card, currency, table))
            << "a card's value is what it can pay";
    }
    EXPECT_GE(firstPrizeCards, 1);
    EXPECT_TRUE(unlockDays.contains(1)) << "some card can be played on the first day";
    for (const auto& [key, reward] : table.reward()) EXPECT_EQ(key, std::to_string(reward.RewardId));
    // Looking up an unknown id writes an error, so a log that is still empty confirms that the
    // lookups above all succeeded.
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(ScratchCardConfigTest, AMissingOrEmptyTableIsSkippedWithItsLineAndLeavesTheTableEmpty) {
    const std::string line = "<color=#FF0000>加载刮刮卡配置错误,跳过加载</color>";
    const std::filesystem::path shipped = engine::Resources::Root();
    // The two cases give the same log line. The missing resource runs first, with the root on a
    // folder that does not exist; then an empty file is written.
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "empty text" : "no resource");
        engine::Resources::SetRoot(shipped);
        // The shipped table is loaded first so that there is something to lose. Without it, an
        // Initialize that returned early and kept old entries would still pass.
        PimScratchCardConfig::Instance().Initialize();
        ASSERT_FALSE(Empty(PimScratchCardConfig::Instance()));
        Log().Clear();
        if (exists) Write("");
        else engine::Resources::SetRoot(dir.Path() / "nowhere");
        PimScratchCardConfig::Instance().Initialize();
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error), std::vector<std::string>{line});
        EXPECT_TRUE(Empty(PimScratchCardConfig::Instance())) << "the table loaded before is gone";
    }
}

TEST_F(ScratchCardConfigTest, ATableThatDoesNotParseIsAnErrorNamingWhyAndLeavesTheTableEmpty) {
    struct Case {
        const char* what;
        std::string text;
        std::string why;  // empty: the parser's own message for the text
    };
    // The cases go from broken syntax, through a wrong top level, to single fields of a wrong type
    // or value. In each of them the whole table is dropped, not just the entry at fault.
    const Case cases[] = {
        {"not JSON", R"({"Config": {)", ""},
        {"not an object", "[1, 2]", "expected an object, found [1,2]"},
        {"a card field of the wrong type", R"({"Config": {"1": {"ScratchCardId": 1, "CardValue": "lots"}}})",
         R"(member "Config.1.CardValue": expected a number, found "lots")"},
        {"a reward type that names nothing", R"({"Reward": {"7": {"RewardId": 7, "RewardType": 3}}})", ""},
        {"a limit that is not a number", R"({"General": {"MaxScratchTimes": {"Key": "a", "Value": "8"}}})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        Write(c.text);
        PimScratchCardConfig::Instance().Initialize();
        EXPECT_TRUE(Empty(PimScratchCardConfig::Instance()));
        const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
        // Asserted rather than expected, since the lines below index the first error.
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = "<color=#FF0000>解析刮刮卡配置错误: ";
        const std::string suffix = "</color>";
        // Both ends must match before the cut below: the lengths are unsigned, and a text shorter
        // than the two together would wrap the subtraction around.
        ASSERT_TRUE(errors[0].starts_with(prefix) && errors[0].ends_with(suffix)) << errors[0];
        const std::string why =
            errors[0].substr(prefix.size(), errors[0].size() - prefix.size() - suffix.size());
        // Three grades of strictness. A reason given in the case must match exactly. Text that is
        // not JSON, such as the cut-off first case, must carry the parser's own message. Text that
        // parses but does not fit, such as RewardType 3, only needs some reason.
        if (!c.why.empty()) {
            EXPECT_EQ(why, c.why);
        } else if (std::string parser; !engine::ParseJson(c.text, &parser)) {
            EXPECT_EQ(why, parser);
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST_F(ScratchCardConfigTest, UnknownIdsAreErrorsNamingTheIdAndFindNothing) {
    // A table with no General section and no second or third prize lists still loads without a log
    // line, as the empty log below shows. 0.25 is exact in binary, so no rounding enters the
    // comparison.
    Write(R"({"Config": {"3": {"ScratchCardId": 3, "CardValue": 0.25, "ScratchCardType": 2, "TotalMax": 1,
                             "FirstReward": 12}},
              "Reward": {"12": {"RewardId": 12, "RewardType": 2, "Reward": 0.25}}})");
    const PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    PimScratchCardConfig::Instance().Initialize();
    ASSERT_NE(table.GetScratchCardConfig("3"), nullptr);
    EXPECT_FLOAT_EQ(table.GetScratchCardConfig("3")->CardValue, 0.25f);
    ASSERT_NE(table.GetRewardConfig(12), nullptr);
    EXPECT_FLOAT_EQ(table.GetRewardConfig(12)->Reward, 0.25f);
    EXPECT_TRUE(Log().Lines().empty());

    EXPECT_EQ(table.GetScratchCardConfig("4"), nullptr);
    // No number is parsed: "03" and "3" are different keys, although both would read as 3.
    EXPECT_EQ(table.GetScratchCardConfig("03"), nullptr) << "ids are looked up by their text";
    EXPECT_EQ(table.GetScratchCardConfig(""), nullptr);
    EXPECT_EQ(table.GetRewardConfig(-12), nullptr);
    EXPECT_EQ(table.GetRewardConfig(0), nullptr);
    // One line per failed lookup, in call order. The empty id gives a line with nothing after the
    // colon, and card and reward lookups share the same wording.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"错误ID: 4", "错误ID: 03", "错误ID: ", "错误ID: -12", "错误ID: 0"}));
}

TEST_F(ScratchCardConfigTest, EntriesKeyedOtherwiseThanByTheirIdAndUnknownMembersAreWarnedAbout) {
    // Three oddities in one table: a card keyed 5 with the id 6, an extra member inside a reward
    // and one at the top level.
    Write(
        R"({"Config": {"5": {"ScratchCardId": 6}}, "Reward": {"1": {"RewardId": 1, "Reward": 5, "Colour": "red"}},
              "Notes": "draft"})");
    PimScratchCardConfig::Instance().Initialize();
    // The card stays in the table under its key, even though the mismatch means it is never drawn.
    EXPECT_EQ(PimScratchCardConfig::Instance().config().size(), 1u) << "the table is kept";
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
    // Unknown members are named by their full path and come before the key check, so the order of
    // this list matters.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  R"(PimScratchCardConfig: unknown member "Reward.1.Colour" is ignored)",
                  R"(PimScratchCardConfig: unknown member "Notes" is ignored)",
                  R"(PimScratchCardConfig: the card keyed "5" has the id 6 and can never be drawn)"}));
}

// The checks of a table that parses: what its rewards may pay and what its cards promise.
class ScratchTableCheckTest : public scratch_test::ScratchFixture {
protected:
    // Set the fixture's cards and rewards before calling it: they are written to the file first,
    // and the shared table is then read again from there.
    void LoadTable() {
        WriteTable();
        PimScratchCardConfig::Instance().Initialize();
    }
};

// A reward is never a debit, and one that pays nothing would show a win of nothing: either is an
// error naming the table, the reward and its member, and is left out of every pool.
TEST_F(ScratchTableCheckTest, ARewardThatWouldBeADebitOrPayNothingIsRefusedAtLoadAndNeverDrawn) {
    cards["1"] = scratch_test::Card(1);
    struct Case {
        int id;
        engine::Json amount;
        const char* shown;
        const char* why;
    };
    // 1e39 is a valid double in JSON but lies beyond the range of a float, about 3.4e38, so it is
    // shown as inf. The last three cases separate the currencies: coins need at least one whole
    // coin, so 0.4 is refused for reward 31, while cash is refused at 0.
    const Case cases[] = {
        {21, -1000, "-1000", "is negative"},
        {32, -0.05, "-0.05", "is negative"},
        {22, 1e39, "inf", "is not a finite number"},
        {31, -1e39, "-inf", "is not a finite number"},
        {21, 0, "0", "pays no whole coin"},
        {31, 0.4, "0.4", "pays no whole coin"},
        {22, 0, "0", "pays nothing"},
    };
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        SCOPED_TRACE("reward " + id + " of " + std::string(c.shown));
        // Starts again from the good rewards in each round, so that exactly one is bad and exactly
        // one error is due.
        rewards = scratch_test::Rewards();
        rewards[id]["Reward"] = c.amount;
        Log().Clear();
        LoadTable();
        const PimScratchCardConfig& table = PimScratchCardConfig::Instance();
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"PimScratchCardConfig: the reward " + id +
                                           " of Config/ScratchCardConfig has the Reward " + c.shown +
                                           ", which " + c.why + "; it is refused and never drawn"});
        EXPECT_EQ(table.reward().Find(id), nullptr);
        // One fewer than the full set: a bad reward does not cost the table its good ones.
        EXPECT_EQ(table.reward().size(), scratch_test::Rewards().size() - 1) << "the others are kept";
        // Each reward of the test card is the only one of its level and currency.
        const auto level = c.id / 10 == 2 ? Pim::RewardLevel::Second : Pim::RewardLevel::Third;
        // The id encodes both choices. For 32, 32 / 10 is 3, which gives the third level, and 32 %
        // 2 is 0, which gives USD; 21 gives the second level and gold.
        const auto currency =
            c.id % 2 == 1 ? Pim::ScratchCardRewardType::Gold : Pim::ScratchCardRewardType::USD;
        // Draws 199 times with todayTimes running from 1 to 199. Each draw must still give a
        // prize, so a refused reward narrows the choice without leaving the card empty-handed.
        for (int card = 1; card < 200; ++card) {
            Pim::ScratchCardData record;
            record.todayTimes = card;
            const std::optional<Pim::PlayerRewardModel> prize = Pim::DrawScratchPrize(record, table, 1);
            ASSERT_TRUE(prize);
            EXPECT_GT(prize->rewardValue, 0);
            // The level or the currency alone may still turn up, from the other rewards. Only the
            // pair of both belongs to the refused one.
            EXPECT_FALSE(prize->rewardLevel == level && prize->rewardType == currency);
        }
    }
}

TEST_F(ScratchTableCheckTest, ACardWhosePoolsAreAllRefusedGivesNoPrizeAsAnEmptyPoolDoes) {
    cards["1"] = scratch_test::Card(1);
    // With these four refused, the second and third level pools have nothing left in either
    // currency.
    for (const int id : {21, 22, 31, 32}) rewards[std::to_string(id)]["Reward"] = -1;
    LoadTable();
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 4u);
    // The four load errors are cleared away, so the comparison below sees only what the draw
    // itself writes.
    Log().Clear();
    Pim::ScratchCardData record;
    record.todayTimes = 1;
    // Running out of prizes is reported by an empty optional together with one error, not by a
    // prize of zero.
    EXPECT_FALSE(Pim::DrawScratchPrize(record, PimScratchCardConfig::Instance(), 1));
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"PimScratchCardModel: no card of the table unlocked on game day 1 has "
                                       "a prize to draw; the card gets none"});
}

// CardValue is the card's headline in its own currency; one above the largest prize the card can
// draw in it promises what the card cannot pay.
TEST_F(ScratchTableCheckTest, ACardValueAboveWhatTheCardCanDrawInItsCurrencyIsWarnedAboutNamingTheCard) {
    struct Case {
        engine::Json card;
        const char* warning;  // empty: none
    };
    // A value equal to the largest prize is accepted and only one above it is warned about: 0.3
    // passes and 0.31 does not. A first prize counts towards the maximum, which reward 11 raises
    // to 1.5. Type 1 cards are measured in coins, against 300. With both cash lists empty the
    // maximum is 0, so even 0.1 is too much.
    const Case cases[] = {
        {{{"CardValue", 0.3}}, ""},
        {{{"CardValue", 0.31}},
         "card 1 has the CardValue 0.31, more than the largest cash prize 0.3 it can draw"},
        {{{"CardValue", 1.5}, {"TotalMax", 1}, {"FirstReward", 11}}, ""},
        {{{"CardValue", 100}, {"TotalMax", 1}, {"FirstReward", 11}},
         "card 1 has the CardValue 100, more than the largest cash prize 1.5 it can draw"},
        {{{"CardValue", 300}, {"ScratchCardType", 1}}, ""},
        {{{"CardValue", 301}, {"ScratchCardType", 1}},
         "card 1 has the CardValue 301, more than the largest coin prize 300 it can draw"},
        {{{"CardValue", 0.1},
          {"SecondUSDReward", engine::Json::array()},
          {"ThirdUSDReward", engine::Json::array()}},
         "card 1 has the CardValue 0.1, more than the largest cash prize 0 it can draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.dump());
        // The members of the case replace those of the standard test card, which is a cash card
        // unless ScratchCardType says otherwise.
        cards["1"] = scratch_test::Card(1, c.card);
        Log().Clear();
        LoadTable();
        const std::string warning = c.warning;
        // An empty warning turns into an empty list, so the accepted cases also prove that nothing
        // was warned about.
        EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
                  warning.empty() ? std::vector<std::string>{}
                                  : std::vector<std::string>{"PimScratchCardConfig: " + warning});
        EXPECT_EQ(PimScratchCardConfig::Instance().config().size(), 1u) << "the card is kept";
    }
}

}  // namespace
