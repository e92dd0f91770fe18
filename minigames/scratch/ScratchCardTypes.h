#pragma once

namespace Pim {

// What a scratch-card prize pays: coins or cash.
enum class ScratchCardRewardType { Gold = 1, USD = 2 };

// The rank of a scratch-card prize; first prizes are the rare ones.
enum class RewardLevel { First = 1, Second = 2, Third = 3 };

}  // namespace Pim
