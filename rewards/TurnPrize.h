#pragma once

#include "state/TurnTabRewardConfig.h"

#include <string>
#include <string_view>

namespace Pim {

// What a wheel prize is worth and how it reaches the wallet.
struct TurnPrize {
    static constexpr int CASH = 2;
    static constexpr int COIN = 1;
    static constexpr const char* MODEL_NAME = "大转盘奖励";
    static constexpr const char* REWARD_NAME = "大转盘奖励";
    static constexpr const char* DOUBLE_REWARD_NAME = "大转盘翻倍奖励";

    // The sprite reference of an icon name of the wheel table, in the common atlas.
    static std::string IconSprite(std::string_view icon);
    // The kind a prize is paid in: cash for type 2, coins for anything else.
    static int KindOf(const TurnTabRewardData& data) { return data.Type == CASH ? CASH : COIN; }
    // The amount paid, doubled or not; cash is rounded to cents as its "#0.00" text shows it, coins
    // to whole coins.
    static double Amount(const TurnTabRewardData& data, bool isDouble);
    // Credits an amount of a kind to the wallet, with the wheel's model and reward names.
    static void Credit(int kind, double amount, bool isDouble);
};

}  // namespace Pim
