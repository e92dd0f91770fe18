/*
 * Checks how a spin's result becomes reward lines, how sevens multiply them and how they are
 * summed by currency. The fixture fills a small symbol table; SlotRewards turns three symbol ids,
 * a mode and an optional combination into lines, SlotPaidRewards applies the doubling as a
 * separate step, and SumSlotRewards adds the lines up. Ordinary amounts are drawn at random, so
 * they are tested by range and rounding over many rounds, while special payouts are fixed and
 * compared exactly.
 */
#include "minigames/slot/SlotRewards.h"

#include "engine/core/Random.h"
#include "frame/util/UnitFormat.h"
#include "minigames/slot/PimSlotConfig.h"
#include "tests/minigames/slot/SlotFixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Pim::PimRewardType;
using Pim::SlotEntry;
using Pim::SlotRewardLine;
using Pim::SlotRewardMode;
using slot_test::Combination;
using slot_test::Result;
using slot_test::Row;
using slot_test::Symbol;

constexpr auto COIN = PimRewardType::Coin;
constexpr auto CASH = PimRewardType::Cash;

// 101 the seven, 102 coins 20-60, 103 cash 0.01-0.30, 104 cash of exactly 0.125, 105 pays nothing,
// 106 coins below half a coin (off the reels).
class SlotRewardsTest : public slot_test::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Item(Symbol(101, 0, 0, 0));
        Item(Symbol(102, 1, 20, 60));
        Item(Symbol(103, 2, 0.01, 0.3));
        Item(Symbol(104, 2, 0.125, 0.125));
        Item(Symbol(105, 7, 5, 9));
        // The range is above 0 on purpose: 105 gets no line because of its type, which is neither
        // coins nor cash, and not because its amount is 0.
        Item(Symbol(106, 1, 0, 0.4));
        // Any draw from 0 to 0.4 rounds to 0 whole coins, so this symbol covers the dropped line
        // although its type does pay.
        rows = {Row(0, 101, 101, 101), Row(1, 102, 102, 102), Row(2, 103, 103, 103), Row(3, 104, 104, 104),
                Row(4, 105, 105, 105)};
        // Boot comes after the symbols and rows, which it loads into the table that Lines reads.
        Boot();
    }
    static std::vector<SlotRewardLine> Lines(const std::vector<int>& ids, SlotRewardMode mode,
                                             const Pim::SpecialRewardItem* combination = nullptr) {
        return Pim::SlotRewards(Result(ids), mode, combination, Table());
    }
    static Pim::SpecialRewardItem Special(std::vector<int> match, int obtainType, PimRewardType type,
                                          int reward, SlotRewardMode mode) {
        Pim::SpecialRewardItem item;
        item.Match = std::move(match);
        item.ObtainType = obtainType;
        item.RewardType = static_cast<int>(type);
        item.Reward = reward;
        item.RewardMode = mode;
        return item;
    }
    // The amount as the cash text writes it, read back.
    static float AsCashText(float amount) {
        // from_chars leaves value untouched when the text does not start with a number, so an
        // unreadable text comes back as 0 and cannot match a paid amount.
        const std::string text = Pim::UnitFormat::ToCash(amount, false);
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// One line per reel that is not the seven and whose symbol pays coins or cash, on that reel's
// label, the amount drawn in the symbol's range and rounded to cents as the cash text shows it
// (coins to whole coins); an amount that rounds to 0 is no line.
TEST_F(SlotRewardsTest, AnOrdinaryResultPaysEachNonSevenCoinOrCashReelOnItsOwnLabel) {
    struct Case {
        std::vector<int> result;
        std::vector<int> reels;  // the reels with a line
    };
    // 999 is not in the table: its reel gets no line and the reels beside it are still paid. The
    // amounts here are those before any doubling, so the sevens in these results only leave gaps.
    const Case cases[] = {
        {{102, 103, 102}, {0, 1, 2}}, {{101, 102, 103}, {1, 2}}, {{103, 101, 101}, {0}},
        {{101, 101, 101}, {}},        {{105, 102, 105}, {1}},    {{102, 999, 103}, {0, 2}},
        {{106, 102, 106}, {1}},
    };
    // The amounts are random, so each result is drawn 50 times to reach different parts of the
    // ranges.
    for (int round = 0; round < 50; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.result));
            const std::vector<SlotRewardLine> lines = Lines(c.result, SlotRewardMode::ORDINARY);
            ASSERT_EQ(lines.size(), c.reels.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                const SlotRewardLine& line = lines[i];
                EXPECT_EQ(line.reel, c.reels[i]);
                EXPECT_EQ(line.symbolId, c.result[static_cast<size_t>(line.reel)]);
                const Pim::RellItem* item = Table().GetItem(line.symbolId);
                EXPECT_EQ(static_cast<int>(line.type), item->Type);
                // Rounding cannot leave the range for these symbols, as 20, 60, 0.01 and 0.3 are
                // already whole coins or cents. Symbol 104 would break the upper bound, 0.125
                // becoming 0.13, and so is tested apart, below the loop.
                EXPECT_GE(line.amount, item->RewardRange[0]);
                EXPECT_LE(line.amount, item->RewardRange[1]);
                if (line.type == CASH) {
                    EXPECT_EQ(line.amount, AsCashText(line.amount)) << "to the cent";
                } else {
                    EXPECT_EQ(line.amount, std::round(line.amount)) << "whole coins";
                }
            }
        }
    }
    const std::vector<SlotRewardLine> half = Lines({104, 104, 101}, SlotRewardMode::ORDINARY);
    EXPECT_EQ(half, (std::vector<SlotRewardLine>{{CASH, 104, 0.13f, 0}, {CASH, 104, 0.13f, 1}}))
        << "both ends of the range can be drawn, and a half cent rounds away from zero";
}

// ObtainType 1 pays the combination's Reward once, on the first reel not showing the seven;
// another ObtainType pays the top of each matched symbol's range on that symbol's reel.
TEST_F(SlotRewardsTest, ASpecialResultPaysOnceForObtainType1AndTheTopAmountPerSymbolOtherwise) {
    struct Case {
        const char* what;
        Pim::SpecialRewardItem combination;
        std::vector<int> result;
        std::vector<SlotRewardLine> lines;
    };
    // A single payout names the first symbol of Match, 101 in the second case although reel 1
    // shows 103; with an empty Match it names the symbol on its reel. Three sevens leave no other
    // reel, so reel 0 is used. In the other cases the combination's type decides the currency: the
    // 60 of coin symbol 102 is paid as cash in the last one, and 0.3 taken as coins rounds to 0
    // and is dropped.
    const Case cases[] = {
        {"three sevens, one payout",
         Special({101, 101, 101}, 1, CASH, 5, SlotRewardMode::JACKPOT),
         {101, 101, 101},
         {{CASH, 101, 5, 0}}},
        {"one payout beside sevens",
         Special({101, 103}, 1, CASH, 2, SlotRewardMode::JACKPOT),
         {101, 103, 101},
         {{CASH, 101, 2, 1}}},
        {"one payout of an empty Match",
         Special({}, 1, COIN, 300, SlotRewardMode::GOODJOB),
         {101, 101, 102},
         {{COIN, 102, 300, 2}}},
        {"three of a kind",
         Special({103, 103, 103}, 2, CASH, 0, SlotRewardMode::BIGWIN),
         {103, 103, 103},
         {{CASH, 103, 0.3f, 0}, {CASH, 103, 0.3f, 1}, {CASH, 103, 0.3f, 2}}},
        {"two of a kind paid as coins",
         Special({102, 102}, 3, COIN, 0, SlotRewardMode::GOODJOB),
         {102, 102, 101},
         {{COIN, 102, 60, 0}, {COIN, 102, 60, 1}}},
        {"a mixed line, whose seven and 0.3 as whole coins come to nothing",
         Special({101, 102, 103}, 0, COIN, 0, SlotRewardMode::BIGWIN),
         {101, 102, 103},
         {{COIN, 102, 60, 1}}},
        {"one payout of 0", Special({102}, 1, COIN, 0, SlotRewardMode::GOODJOB), {102, 102, 102}, {}},
        {"cash to the cent",
         Special({104, 102}, 2, CASH, 0, SlotRewardMode::BIGWIN),
         {104, 102, 101},
         {{CASH, 104, 0.13f, 0}, {CASH, 102, 60, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SlotRewardLine> lines = Lines(c.result, c.combination.RewardMode, &c.combination);
        EXPECT_EQ(lines, c.lines);
        // Several of these results contain sevens. The 300 coins beside two of them stay 300,
        // where an ordinary win would grow to 1200.
        EXPECT_EQ(Pim::SlotPaidRewards(lines, Result(c.result), c.combination.RewardMode), lines)
            << "sevens double ordinary wins only";
    }
    EXPECT_TRUE(Lines({101, 101, 101}, SlotRewardMode::JACKPOT).empty()) << "no combination, nothing to pay";
}

TEST_F(SlotRewardsTest, EachSevenOfAnOrdinaryResultDoublesEveryAmount) {
    // Doubling takes the amount as it is and does not round first: 25.5 coins become 51, while
    // rounding to 26 beforehand would give 52.
    const std::vector<SlotRewardLine> drawn = {{COIN, 102, 25.5f, 0}, {CASH, 103, 0.12f, 2}};
    EXPECT_EQ(SlotRewardLine::Double(drawn),
              (std::vector<SlotRewardLine>{{COIN, 102, 51, 0}, {CASH, 103, 0.24f, 2}}));
    struct Case {
        std::vector<int> result;
        std::vector<int> sevens;
        float factor;
    };
    // The factor is 2 for each seven, so three of them turn 25.5 into 204 and 0.12 into 0.96. The
    // drawn lines stay the same for all cases, even where their reel shows a seven, because the
    // result is only used to count sevens.
    const Case cases[] = {
        {{102, 105, 103}, {}, 1},
        {{102, 101, 103}, {1}, 2},
        {{101, 102, 101}, {0, 2}, 4},
        {{101, 101, 101}, {0, 1, 2}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.result));
        EXPECT_EQ(Pim::SlotSevenReels(Result(c.result)), c.sevens);
        const std::vector<SlotRewardLine> paid =
            Pim::SlotPaidRewards(drawn, Result(c.result), SlotRewardMode::ORDINARY);
        ASSERT_EQ(paid.size(), drawn.size());
        for (size_t i = 0; i < paid.size(); ++i) {
            EXPECT_FLOAT_EQ(paid[i].amount, drawn[i].amount * c.factor);
            EXPECT_EQ(paid[i].reel, drawn[i].reel);
        }
    }
}

// The pop-up credits cash lines as cash and coin lines as coins, never coins as cash.
TEST_F(SlotRewardsTest, TheLinesAreSummedPerCurrency) {
    // Coins give 40 + 35.5 = 75.5 and cash 0.25 + 0.13 = 0.38. The line with reel -1 is added like
    // the others: a line's reel has no part in the sum.
    const std::vector<SlotRewardLine> lines = {
        {COIN, 102, 40, 0}, {CASH, 103, 0.25f, 1}, {COIN, 102, 35.5f, 2}, {CASH, 104, 0.13f, -1}};
    const Pim::SlotRewardTotals totals = Pim::SumSlotRewards(lines);
    EXPECT_FLOAT_EQ(totals.coin, 75.5f);
    EXPECT_FLOAT_EQ(totals.cash, 0.38f);
    const Pim::SlotRewardTotals none = Pim::SumSlotRewards({});
    EXPECT_EQ(none.coin, 0);
    EXPECT_EQ(none.cash, 0);
}

}  // namespace
