#pragma once

#include "engine/template/EnumCodec.h"

#include <array>
#include <span>

namespace Pim {

// How a slot result is presented: an ordinary win, or the show of a special combination.
enum class SlotRewardMode { ORDINARY = 0, JACKPOT = 1, BIGWIN = 2, GOODJOB = 3 };

constexpr engine::EnumMember<SlotRewardMode> SLOT_REWARD_MODES[] = {{"ORDINARY", SlotRewardMode::ORDINARY},
                                                                    {"JACKPOT", SlotRewardMode::JACKPOT},
                                                                    {"BIGWIN", SlotRewardMode::BIGWIN},
                                                                    {"GOODJOB", SlotRewardMode::GOODJOB}};
constexpr std::span<const engine::EnumMember<SlotRewardMode>> EnumMembers(SlotRewardMode) {
    return SLOT_REWARD_MODES;
}

// What a slot payout is credited as.
enum class PimRewardType { Coin = 1, Cash = 2 };

constexpr engine::EnumMember<PimRewardType> PIM_REWARD_TYPES[] = {{"Coin", PimRewardType::Coin},
                                                                  {"Cash", PimRewardType::Cash}};
constexpr std::span<const engine::EnumMember<PimRewardType>> EnumMembers(PimRewardType) {
    return PIM_REWARD_TYPES;
}

// One entry of a reel, and of a result: [symbol id, weight, stop index], the stop index being the
// 0-based row of the reel's strip the reel stops on when this entry is drawn.
using SlotEntry = std::array<int, 3>;

// The number of reels of the machine; a result holds one entry per reel.
inline constexpr int SLOT_REEL_COUNT = 3;

// The symbol id of the seven, which doubles the ordinary rewards.
inline constexpr int SLOT_SEVEN_ID = 101;

}  // namespace Pim
