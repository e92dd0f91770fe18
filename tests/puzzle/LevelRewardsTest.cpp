/*
 * Pins two pure reward rules of a puzzle clear: which praise sprite a count of colour blocks
 * earns, and how a score converts to cash.
 */
#include "puzzle/LevelRewards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelRewardsTest, AClearIsPraisedByTheLargestThresholdItsColourBlocksReach) {
    struct Case {
        int colour;
        std::string sprite;
    };
    const Case cases[] = {
        {0, ""},
        {3, ""},
        {4, "Atlas/Common#Num_good"},
        {5, "Atlas/Common#Num_good"},
        {6, "Atlas/Common#Num_great"},
        {8, "Atlas/Common#Num_ama"},
        {9, "Atlas/Common#Num_ama"},
        {10, "Atlas/Common#Num_unbe"},
        {60, "Atlas/Common#Num_unbe"},
    };
    for (const Case& c : cases) {
        const LevelRewards::Praise* praise = LevelRewards::PraiseFor(c.colour);
        // Too few blocks give a null praise, compared here as an empty string; 5 lies between two
        // thresholds and keeps the sprite of 4.
        EXPECT_EQ(praise ? std::string(praise->sprite) : "", c.sprite) << c.colour << " colour blocks";
    }
}

TEST(LevelRewardsTest, AClearPaysAThousandthOfItsScoreInCash) {
    EXPECT_DOUBLE_EQ(LevelRewards::CashOf(22), 0.022);
    EXPECT_DOUBLE_EQ(LevelRewards::CashOf(0), 0);
}

}  // namespace
