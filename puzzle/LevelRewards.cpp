/*
 * Turns a clear's score into cash and its size into a praise word.
 */
#include "puzzle/LevelRewards.h"

#include <array>

namespace {

constexpr double CASH_PER_POINT = 0.001;

// Largest first.
constexpr std::array<LevelRewards::Praise, 4> PRAISES = {
    {{10, "Atlas/Common#Num_unbe", "Audio/Sound/cheer_4", 1.5f},
     {8, "Atlas/Common#Num_ama", "Audio/Sound/cheer_3", 1.5f},
     {6, "Atlas/Common#Num_great", "Audio/Sound/cheer_2", 1.5f},
     {4, "Atlas/Common#Num_good", "Audio/Sound/cheer_1", 2.0f}}};

}  // namespace

// A clear of 250 points pays 0.25.
double LevelRewards::CashOf(int score) { return static_cast<double>(score) * CASH_PER_POINT; }

const LevelRewards::Praise* LevelRewards::PraiseFor(int colour) {
    // The first match wins, so the table's order matters: 7 blocks fail 10 and 8, then take the
    // entry for 6.
    for (const Praise& praise : PRAISES)
        if (colour >= praise.from) return &praise;
    return nullptr;
}
