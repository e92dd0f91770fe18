/*
 * Tests the prize draw apart from the running model: a test writes a table, loads it and calls the
 * draw on records it fills in by hand. The draw changes the record it is given, taking stock,
 * moving counters and setting or clearing the first-prize flag, so a test either keeps one record
 * to follow a sequence or builds a fresh one for each trial. Rules of chance are checked by share
 * over thousands of draws, and rules without chance are checked on every draw. The last tests
 * cover the headline shown with a prize and the draws that find no candidate.
 */
#include "minigames/scratch/ScratchPrizeDraw.h"

#include "engine/core/Random.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchCardData.h"
#include "tests/minigames/scratch/ScratchFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Pim::DrawScratchPrize;
using Pim::RewardLevel;
using Pim::ScratchCardRewardType;
using scratch_test::Card;

// The draw on its own, over records the tests build, with the table loaded from what they write.
class ScratchRulesTest : public scratch_test::ScratchFixture {
protected:
    // Changes to cards, rewards or limits reach the draw only through this call, which writes them
    // to the table file and has the config read it again. The module is not started, so no model
    // touches the records.
    void LoadTable() {
        WriteTable();
        Pim::PimScratchCardConfig::Instance().Initialize();
    }
    // The record is passed by reference and is changed by the draw. An empty result means that no
    // unlocked card had a prize to give.
    static std::optional<Pim::PlayerRewardModel> Draw(Pim::ScratchCardData& record, int gameDay = 1) {
        return DrawScratchPrize(record, Pim::PimScratchCardConfig::Instance(), gameDay);
    }
    // A record on a card of the day that is no multiple of the first-prize interval of 4.
    static Pim::ScratchCardData Midday() {
        // The remainder of 1 by 4 is 1, so a draw leaves an unset first-prize flag unset. The
        // record has no stock either, which leaves second and third prizes only.
        Pim::ScratchCardData record;
        record.todayTimes = 1;
        return record;
    }
    // The order is the lifetime stock first and today's second, as in the stored entries; both are
    // plain ints, so swapping them would compile.
    static Pim::DayScratchCardDataModel Stock(int id, int left, int today) { return {id, left, today}; }
};

// After MaxThirdReward third prizes in a row the next prize that is not a first prize is a second
// prize, and the run starts again from 0.
TEST_F(ScratchRulesTest, TheRunOfThirdPrizesNeverPassesMaxThirdRewardAndASecondPrizeEndsIt) {
    // The local run mirrors record.thirdTimes and is compared with it after every draw. With a
    // limit of 2 a sequence may go third (1), third (2), and then the next prize must be a second
    // one, which takes the run back to 0.
    cards["1"] = Card(1);
    cards["2"] = Card(2);
    for (const int most : {0, 1, 2, 3}) {
        SCOPED_TRACE("MaxThirdReward " + std::to_string(most));
        Limit("MaxThirdReward", most);
        LoadTable();
        Pim::ScratchCardData record = Midday();
        int run = 0;
        int longest = 0;
        int forced = 0;
        int seconds = 0;
        for (int card = 0; card < 2000; ++card) {
            const std::optional<Pim::PlayerRewardModel> prize = Draw(record);
            ASSERT_TRUE(prize);
            ASSERT_NE(prize->rewardLevel, RewardLevel::First);
            // The run is tested before it is updated, so it still holds the number of third prizes
            // in front of this draw. With a limit of 0 this is true for every card, and all prizes
            // are second prizes.
            if (run == most) {
                ASSERT_EQ(prize->rewardLevel, RewardLevel::Second) << "card " << card;
                ++forced;
            }
            if (prize->rewardLevel == RewardLevel::Third) {
                ++run;
            } else {
                run = 0;
                ++seconds;
            }
            longest = std::max(longest, run);
            ASSERT_EQ(record.thirdTimes, run);
        }
        EXPECT_EQ(longest, most);
        EXPECT_GT(forced, 0) << "the run reached its limit";
        // With a limit of 0 every second prize is a forced one, so the two counts are equal and
        // the comparison would fail.
        if (most > 0) {
            EXPECT_GT(seconds, forced) << "second prizes also come by chance";
        }
    }
}

// With the first-prize flag set, the chance is 100 / (k + 1) in 100 for k the remainder of the
// card's number by the interval: every first card of an interval, then 51, 34 and 26 in 100.
TEST_F(ScratchRulesTest, TheFirstPrizeChanceFallsWithTheDistanceFromTheLastMultipleOfTheInterval) {
    // This is the only card and its stock cannot run out, so once a first prize is tried it is
    // always found. The share measured is then the chance alone.
    cards["1"] = Card(1, {{"TotalMax", 1000000}});
    struct Case {
        int interval;
        int todayTimes;
        double chance;
    };
    // The shares for k of 1 to 3 lie one hundredth above the whole quotient: 100 / 3 gives 33, and
    // 0.34 is expected. Cards 8 and 9 show that the remainder counts and not the number itself. An
    // interval of 0 must not divide by zero; the card number then serves as k, so card 3 has 0.26.
    const Case cases[] = {{4, 0, 1.0},  {4, 1, 0.51}, {4, 2, 0.34}, {4, 3, 0.26}, {4, 8, 1.0},
                          {4, 9, 0.51}, {0, 0, 1.0},  {0, 1, 0.51}, {0, 3, 0.26}};
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + ", card " + std::to_string(c.todayTimes));
        Limit("FirstRewardInterval", c.interval);
        LoadTable();
        // With 4000 trials the standard deviation of a share is at most about 0.008, so the
        // tolerance of 0.03 is wide enough for chance and still tells 0.26 from 0.34.
        constexpr int TRIALS = 4000;
        int firsts = 0;
        for (int trial = 0; trial < TRIALS; ++trial) {
            // Each trial needs a record of its own, since a first prize clears the flag and takes
            // stock, which would change the chance of the trial after it.
            Pim::ScratchCardData record;
            record.todayTimes = c.todayTimes;
            record.canHasFirstReward = true;
            record.dayScratchCardData.Set("1", Stock(1, 1000000, 1000000));
            const std::optional<Pim::PlayerRewardModel> prize = Draw(record);
            ASSERT_TRUE(prize);
            const bool first = prize->rewardLevel == RewardLevel::First;
            firsts += first ? 1 : 0;
            // A draw that misses leaves the flag set and the stock whole, so the next card can
            // still try for the first prize.
            ASSERT_EQ(record.canHasFirstReward, !first) << "a first prize clears the flag";
            ASSERT_EQ(record.dayScratchCardData[0].second.TodayCount, first ? 999999 : 1000000);
        }
        EXPECT_NEAR(static_cast<double>(firsts) / TRIALS, c.chance, 0.03);
    }
}

TEST_F(ScratchRulesTest, AFirstPrizeComesFromAnUnlockedCardWithAChanceProportionalToItsStockToday) {
    // Cards 1 and 3 both name reward 11, so the amount paid cannot tell them apart. The test finds
    // the card drawn by looking for the entry whose stock went down.
    cards["1"] = Card(1, {{"TotalMax", 10}, {"FirstReward", 11}});
    cards["2"] = Card(2, {{"TotalMax", 10}, {"FirstReward", 12}});
    cards["3"] = Card(3, {{"TotalMax", 10}, {"UnlockDay", 2}});
    LoadTable();
    for (const int day : {1, 2}) {
        SCOPED_TRACE("game day " + std::to_string(day));
        std::map<std::string, int> byCard;
        constexpr int TRIALS = 4000;
        for (int trial = 0; trial < TRIALS; ++trial) {
            // The lifetime stocks are all 5 and only today's differ, so any difference in the
            // shares comes from today's count. The card number is 0, which makes a first prize
            // certain.
            Pim::ScratchCardData record;
            record.dayScratchCardData.Set("1", Stock(1, 5, 1));
            record.dayScratchCardData.Set("2", Stock(2, 5, 3));
            record.dayScratchCardData.Set("3", Stock(3, 5, 4));
            const std::optional<Pim::PlayerRewardModel> prize = Draw(record, day);
            ASSERT_TRUE(prize);
            ASSERT_EQ(prize->rewardLevel, RewardLevel::First);
            // The card drawn, and it alone, gives one first prize of today's and of its lifetime stock.
            int taken = 0;
            for (const auto& [key, entry] : record.dayScratchCardData) {
                const int before = key == "1" ? 1 : key == "2" ? 3 : 4;
                if (entry.TodayCount == before) continue;
                ++taken;
                byCard[key] += 1;
                EXPECT_EQ(entry.TodayCount, before - 1);
                EXPECT_EQ(entry.TotoalMax, 4);
                // The headline is the card's largest cash prize: its first prize.
                EXPECT_FLOAT_EQ(prize->maxReward, key == "2" ? 2.0f : 1.5f);
                EXPECT_FLOAT_EQ(prize->rewardValue, key == "2" ? 2.0f : 1.5f);
            }
            ASSERT_EQ(taken, 1);
        }
        // On day 1 cards 1 and 2 share 1 + 3 = 4 units, giving 1/4 and 3/4. On day 2 card 3 adds
        // its 4, giving 1/8, 3/8 and 4/8.
        const double units = day == 1 ? 4 : 8;
        EXPECT_NEAR(byCard["1"] / double(TRIALS), 1 / units, 0.03);
        EXPECT_NEAR(byCard["2"] / double(TRIALS), 3 / units, 0.03);
        EXPECT_NEAR(byCard["3"] / double(TRIALS), day == 1 ? 0 : 4 / units, 0.03);
    }
}

// The pool is CashRate copies of the cash rewards and one copy of the coin rewards.
TEST_F(ScratchRulesTest, TheCashRateWeighsTheCashRewardsAndZeroLeavesTheCoinListAlone) {
    cards["1"] = Card(1);
    struct Case {
        int cashRate;
        double cashShare;
    };
    // Each level has one cash and one coin reward, so a rate of r gives a cash share of r / (r +
    // 1): 1/2 for 1 and 3/4 for 3. The share is the same on both levels, so it does not matter how
    // often each is drawn. A negative rate adds no copies, like 0.
    for (const Case c : {Case{0, 0.0}, Case{1, 0.5}, Case{3, 0.75}, Case{-2, 0.0}}) {
        SCOPED_TRACE("CashRate " + std::to_string(c.cashRate));
        Limit("CashRate", c.cashRate);
        LoadTable();
        Pim::ScratchCardData record = Midday();
        constexpr int DRAWS = 4000;
        int cash = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const std::optional<Pim::PlayerRewardModel> prize = Draw(record);
            ASSERT_TRUE(prize);
            const bool paysCash = prize->rewardType == ScratchCardRewardType::USD;
            cash += paysCash ? 1 : 0;
            // The four test rewards have different amounts, so this also shows that the level and
            // the type reported belong to the reward that was picked.
            const bool second = prize->rewardLevel == RewardLevel::Second;
            ASSERT_FLOAT_EQ(prize->rewardValue,
                            paysCash ? (second ? 0.3f : 0.05f) : (second ? 300.0f : 50.0f));
        }
        // A share of 0 is checked exactly, as the tolerance would let some cash prizes pass.
        if (c.cashShare == 0) EXPECT_EQ(cash, 0);
        else EXPECT_NEAR(static_cast<double>(cash) / DRAWS, c.cashShare, 0.03);
    }
}

// On a multiple of the group length the counter is set to 0, not to 1, so a group of 4 counts 0,
// 1, 2, 3 and then 0 again. A length of 1 keeps it at 0, and a length of 0 never restarts it after
// the first card.
TEST_F(ScratchRulesTest, TheGroupCountersCountByPrizeTypeAndRestartOnEveryMultipleOfTheGroupLength) {
    struct Case {
        int group;
        std::vector<int> counts;  // the counter of the prize's type after the cards 0 to 5
    };
    const Case cases[] = {
        {4, {0, 1, 2, 3, 0, 1}}, {2, {0, 1, 0, 1, 0, 1}}, {1, {0, 0, 0, 0, 0, 0}}, {0, {0, 1, 2, 3, 4, 5}}};
    for (const bool coins : {true, false}) {
        // A pool of one kind only: the coin list alone, or the cash list alone.
        cards["1"] = Card(1, coins ? engine::Json::object()
                                   : engine::Json{{"SecondGoldReward", engine::Json::array()},
                                                  {"ThirdGoldReward", engine::Json::array()}});
        // A rate of 0 removes the cash copies for the coin round. The cash round needs a rate of
        // at least 1, because its coin lists are empty and the pool would otherwise hold nothing.
        Limit("CashRate", coins ? 0 : 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(coins ? "coins" : "cash") + ", group of " + std::to_string(c.group));
            Limit("CardGroupAmount", c.group);
            LoadTable();
            Pim::ScratchCardData record;
            record.canHasFirstReward = false;
            std::vector<int> counts;
            for (int card = 0; card < 6; ++card) {
                // The card number is set by hand for each draw, since the restart depends on it
                // and not on how many draws the record has seen.
                record.todayTimes = card;
                ASSERT_TRUE(Draw(record));
                counts.push_back(coins ? record.todayCoinTimes : record.todayCashTimes);
                ASSERT_EQ(coins ? record.todayCashTimes : record.todayCoinTimes, 0);
            }
            EXPECT_EQ(counts, c.counts);
        }
    }
}

TEST_F(ScratchRulesTest, SecondAndThirdPrizesCarryTheCardAndTheRewardAndAreLogged) {
    // A limit of 0 forces a second prize, and without a second coin list only the 0.3 in cash is
    // left, so the result does not depend on chance. The coin card type beside a cash prize shows
    // that the two types are set separately.
    cards["3"] = Card(3, {{"ScratchCardType", 1}, {"SecondGoldReward", engine::Json::array()}});
    Limit("CashRate", 1);
    Limit("MaxThirdReward", 0);
    LoadTable();
    Pim::ScratchCardData record = Midday();
    std::optional<Pim::PlayerRewardModel> prize = Draw(record);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->rewardLevel, RewardLevel::Second);
    EXPECT_EQ(prize->scratchCardType, ScratchCardRewardType::Gold);
    EXPECT_EQ(prize->rewardType, ScratchCardRewardType::USD);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Info).back(),
        R"(获取二等奖: {"maxReward":0.3,"scratchCardType":1,"rewardType":2,"rewardLevel":2,"rewardValue":0.3})");

    // The card is built anew from the defaults, so its type is cash again and its second coin list
    // is back. Only the cash third prizes are missing, which leaves the 50 coins as the one
    // possible third prize.
    cards["3"] = Card(3, {{"ThirdUSDReward", engine::Json::array()}});
    Limit("MaxThirdReward", 5);
    LoadTable();
    Log().Clear();
    // Whether a third prize comes is left to chance, so the draw repeats until one does; the last
    // info line then belongs to it.
    do {
        prize = Draw(record);
        ASSERT_TRUE(prize);
    } while (prize->rewardLevel != RewardLevel::Third);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Info).back(),
        R"(获取三等奖: {"maxReward":300,"scratchCardType":2,"rewardType":1,"rewardLevel":3,"rewardValue":50})");
}

// The headline is the largest prize the card can draw in the prize's currency, as it would pay:
// the first prize (cash) only when the card gives first prizes, the cash lists only when the pool
// holds copies of them, each reward counted in its own currency whatever list names it.
TEST_F(ScratchRulesTest, TheHeadlineIsTheLargestPrizeTheCardCanDrawInTheCurrencyAsItWouldPay) {
    rewards["41"] = {{"RewardId", 41}, {"RewardType", 1}, {"Reward", 799.6}};
    rewards["42"] = {{"RewardId", 42}, {"RewardType", 2}, {"Reward", 0.75}};
    struct Case {
        const char* what;
        engine::Json changes;
        int cashRate;
        float cash;
        float coin;
    };
    // The plain card offers 0.3 and 0.05 in cash and 300 and 50 in coins. At a rate of 0 its cash
    // lists drop out, but reward 42 still counts through the coin list and gives 0.75. With the
    // unknown reward 99 in place of the 300 coins, the third prize of 50 is the largest left.
    const Case cases[] = {
        {"the pools alone", engine::Json::object(), 2, 0.3f, 300},
        {"a first prize counts when the card gives first prizes",
         {{"TotalMax", 1}, {"FirstReward", 12}},
         2,
         2,
         300},
        {"and not when it gives none", {{"TotalMax", 0}, {"FirstReward", 12}}, 2, 0.3f, 300},
        {"cash named by a coin list is cash", {{"ThirdGoldReward", {31, 42}}}, 2, 0.75f, 300},
        {"cash lists without copies in the pool are never drawn",
         {{"ThirdGoldReward", {31, 42}}},
         0,
         0.75f,
         300},
        {"nor are they with a negative rate", engine::Json::object(), -1, 0, 300},
        {"coins pay whole, rounded", {{"ThirdGoldReward", {41}}}, 1, 0.3f, 800},
        {"unknown rewards are left out",
         {{"SecondGoldReward", {99}}, {"SecondUSDReward", {98, 22}}},
         1,
         0.3f,
         50},
        {"nothing in a currency is 0",
         {{"SecondUSDReward", engine::Json::array()}, {"ThirdUSDReward", engine::Json::array()}},
         1,
         0,
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cards["1"] = Card(1, c.changes);
        Limit("CashRate", c.cashRate);
        LoadTable();
        const Pim::PimScratchCardConfig& table = Pim::PimScratchCardConfig::Instance();
        // The card is looked up again after each load, because loading replaces the table. The key
        // was written just above, so the lookup finds it.
        const Pim::ScratchCardItem& card = *table.GetScratchCardConfig("1");
        EXPECT_FLOAT_EQ(Pim::LargestScratchPrize(card, ScratchCardRewardType::USD, table), c.cash);
        EXPECT_FLOAT_EQ(Pim::LargestScratchPrize(card, ScratchCardRewardType::Gold, table), c.coin);
    }
}

// Every prize drawn carries its card's headline in its own currency, and coins are drawn whole.
TEST_F(ScratchRulesTest, EveryDrawnPrizeHeadlinesItsCardsLargestPrizeAndCoinsAreDrawnWhole) {
    // One amount rounds up to 300 and the other down to 50, so cutting off the fraction or always
    // rounding up would show in the set of amounts at the end.
    rewards["21"]["Reward"] = 299.6;
    rewards["31"]["Reward"] = 50.4;
    // Card 1 heads 1.5 cash and 300 coins, card 2 heads 2 cash and 300 coins.
    cards["1"] = Card(1, {{"TotalMax", 1000}, {"FirstReward", 11}});
    cards["2"] = Card(2, {{"SecondUSDReward", {12}}});
    LoadTable();
    std::set<float> paid;
    for (int card = 0; card < 400; ++card) {
        Pim::ScratchCardData record;
        // The numbers 0 to 7 include the multiples 0 and 4, where card 1 gives its first prize of
        // 1.5. On the others a fresh record has no flag set, and second and third prizes come from
        // both cards.
        record.todayTimes = card % 8;
        record.dayScratchCardData.Set("1", Stock(1, 1000, 1000));
        const std::optional<Pim::PlayerRewardModel> prize = Draw(record);
        ASSERT_TRUE(prize);
        const float value = prize->rewardValue;
        paid.insert(value);
        // The prize does not name its card, so the headline is checked by what the amount reveals.
        // The 1.5 and 0.3 belong to card 1 and the 2 to card 2, but both cards give 0.05, so
        // either headline is right for it.
        if (prize->rewardType == ScratchCardRewardType::Gold) {
            EXPECT_FLOAT_EQ(prize->maxReward, 300) << value;
        } else if (value == 1.5f || value == 0.3f) {
            EXPECT_FLOAT_EQ(prize->maxReward, 1.5f) << "only card 1 gives " << value;
        } else if (value == 2) {
            EXPECT_FLOAT_EQ(prize->maxReward, 2) << "only card 2 gives 2";
        } else {
            EXPECT_TRUE(prize->maxReward == 1.5f || prize->maxReward == 2) << prize->maxReward;
        }
    }
    // Equality of the sets shows that each of the six amounts was drawn at least once and that no
    // unrounded coin amount such as 299.6 appeared.
    EXPECT_EQ(paid, (std::set<float>{0.05f, 0.3f, 1.5f, 2, 50, 300}));
}

// A kept prize does not say its card: its headline stays when some card that gives the prize
// heads with it, else it is the smallest headline of the cards that give it, or the prize itself.
TEST_F(ScratchRulesTest, AKeptPrizeHeadlinesWhatACardThatGivesItCanPay) {
    cards["1"] = Card(1);                                          // 0.3 cash, 300 coins
    cards["2"] = Card(2, {{"SecondUSDReward", {12}}});             // 2 cash, 300 coins
    cards["3"] = Card(3, {{"TotalMax", 5}, {"FirstReward", 11}});  // 1.5 cash, 300 coins
    LoadTable();
    struct Case {
        const char* what;
        RewardLevel level;
        ScratchCardRewardType type;
        float value;
        float kept;
        float headline;
    };
    using enum RewardLevel;
    constexpr auto CASH = ScratchCardRewardType::USD;
    constexpr auto COIN = ScratchCardRewardType::Gold;
    // Cards 1 and 3 both give 0.3 in cash, heading 0.3 and 1.5. A kept 100 matches neither and
    // becomes the smaller, 0.3, while a kept 1.5 matches card 3 and stays. The level counts too:
    // card 2 pays 2 only as a second prize, so a first prize of 2 has no card and heads with
    // itself.
    const Case cases[] = {
        {"an old build's first prize", First, CASH, 1.5f, 300, 1.5f},
        {"an old build's cash two cards give", Second, CASH, 0.3f, 100, 0.3f},
        {"a headline true of one of them stays", Second, CASH, 0.3f, 1.5f, 1.5f},
        {"an old build's coins", Third, COIN, 50, 200, 300},
        {"coins already headlined", Second, COIN, 300, 300, 300},
        {"a prize no card gives any more", Second, CASH, 0.5f, 100, 0.5f},
        {"a first prize of a card without first prizes", First, CASH, 2, 200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pim::PlayerRewardModel prize;
        prize.rewardLevel = c.level;
        prize.rewardType = c.type;
        prize.rewardValue = c.value;
        prize.maxReward = c.kept;
        EXPECT_FLOAT_EQ(Pim::KeptPrizeHeadline(prize, Pim::PimScratchCardConfig::Instance()), c.headline);
    }
}

// When a level has nothing to draw the other level is tried; a first prize with no candidate
// falls through to them and leaves its flag set for the next card.
TEST_F(ScratchRulesTest, ADrawWithoutCandidatesFallsThroughToWhatCanBeDrawnOrGivesNone) {
    // An empty list of levels stands for a record that must get no prize, and errors must match
    // the first draw completely, so an empty list there means no error line.
    struct Case {
        const char* what;
        engine::Json cards;
        std::vector<Pim::DayScratchCardDataModel> stock;
        int maxThird;
        std::vector<RewardLevel> levels;  // the levels the draws may give; none: no prize
        std::vector<std::string> errors;  // in the first draw
    };
    const engine::Json none = engine::Json::array();
    // In the case of the spent stock one entry has nothing left for today and the other nothing
    // for the lifetime, and either zero rules an entry out. Where the run forces a second prize
    // that no card has, a third prize is given although the limit is 0, as some prize is better
    // than none.
    const Case cases[] = {
        {"the stock names a card the table does not have",
         {{"1", Card(1)}},
         {Stock(9, 1, 1)},
         2,
         {RewardLevel::Second, RewardLevel::Third},
         {"错误ID: 9",
          "PimScratchCardModel: the first-prize stock of card 9 names a card the table does not have; it is "
          "skipped"}},
        {"the only card with first prizes is still locked",
         {{"1", Card(1)}, {"2", Card(2, {{"UnlockDay", 2}, {"TotalMax", 5}})}},
         {Stock(2, 5, 5)},
         2,
         {RewardLevel::Second, RewardLevel::Third},
         {}},
        {"the first prize names an unknown reward",
         {{"1", Card(1, {{"TotalMax", 5}, {"FirstReward", 99}})}},
         {Stock(1, 5, 5)},
         2,
         {RewardLevel::Second, RewardLevel::Third},
         {"错误ID: 99"}},
        {"the stock for today is spent",
         {{"1", Card(1, {{"TotalMax", 5}})}},
         {Stock(1, 5, 0), Stock(1, 0, 3)},
         2,
         {RewardLevel::Second, RewardLevel::Third},
         {}},
        {"no card has third prizes",
         {{"1", Card(1, {{"ThirdGoldReward", none}, {"ThirdUSDReward", none}})}},
         {},
         100,
         {RewardLevel::Second},
         {}},
        {"no card has second prizes, and the run forces one",
         {{"1", Card(1, {{"SecondGoldReward", none}, {"SecondUSDReward", none}})}},
         {},
         0,
         {RewardLevel::Third},
         {}},
        {"the pools name only unknown rewards",
         {{"1", Card(1, {{"SecondGoldReward", {98}},
                         {"SecondUSDReward", {97}},
                         {"ThirdGoldReward", {96}},
                         {"ThirdUSDReward", none}})}},
         {},
         2,
         {},
         {"PimScratchCardModel: no card of the table unlocked on game day 1 has a prize to draw; the card "
          "gets "
          "none"}},
        {"no card is unlocked yet",
         {{"1", Card(1, {{"UnlockDay", 2}})}},
         {},
         2,
         {},
         {"PimScratchCardModel: no card of the table unlocked on game day 1 has a prize to draw; the card "
          "gets "
          "none"}},
        {"a card keyed otherwise than by its id",
         {{"7", Card(1)}},
         {},
         2,
         {},
         {"PimScratchCardModel: no card of the table unlocked on game day 1 has a prize to draw; the card "
          "gets "
          "none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cards = c.cards;
        Limit("MaxThirdReward", c.maxThird);
        LoadTable();
        Pim::ScratchCardData record;
        // The keys join the id and today's count, such as "1-0" and "1-3", so two entries of the
        // same card can stand side by side. The draw goes by the Id inside the entry: the error
        // for key "9-1" names card 9.
        for (const Pim::DayScratchCardDataModel& entry : c.stock)
            record.dayScratchCardData.Append(
                std::to_string(entry.Id) + "-" + std::to_string(entry.TodayCount), entry);
        const auto stockBefore = record.dayScratchCardData;
        // The card number stays 0, a multiple of the interval, so each of the 50 draws tries a
        // first prize, fails to find one and has to leave the flag and the stock as they were.
        for (int draw = 0; draw < 50; ++draw) {
            Log().Clear();
            const std::optional<Pim::PlayerRewardModel> prize = Draw(record);
            // Only the error lines of the first draw are compared; whether later draws repeat them
            // is left open.
            if (draw == 0) {
                EXPECT_EQ(Log().Texts(engine::LogLevel::Error), c.errors);
            }
            EXPECT_TRUE(record.canHasFirstReward) << "no first prize was given";
            EXPECT_EQ(record.dayScratchCardData, stockBefore);
            if (c.levels.empty()) {
                ASSERT_FALSE(prize);
                EXPECT_EQ(record.thirdTimes + record.todayCashTimes + record.todayCoinTimes, 0);
                continue;
            }
            ASSERT_TRUE(prize);
            EXPECT_NE(std::find(c.levels.begin(), c.levels.end(), prize->rewardLevel), c.levels.end());
            // A third prize raises the run and a second prize sets it back to 0, so the counter is
            // above 0 exactly after a third prize.
            EXPECT_EQ(record.thirdTimes > 0, prize->rewardLevel == RewardLevel::Third);
        }
    }
}

}  // namespace
