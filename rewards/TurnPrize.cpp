#include "rewards/TurnPrize.h"

#include "frame/util/UnitFormat.h"
#include "state/UserModel.h"

#include <cmath>

namespace Pim {

std::string TurnPrize::IconSprite(std::string_view icon) { return "Atlas/Common#" + std::string(icon); }

double TurnPrize::Amount(const TurnTabRewardData& data, bool isDouble) {
    const float reward = isDouble ? data.Reward * 2 : data.Reward;
    // Coins are whole, so the wheel, the pop-up and the counter show what the wallet holds.
    if (KindOf(data) != CASH) return std::round(reward);
    return UnitFormat::ShownCash(reward);
}

void TurnPrize::Credit(int kind, double amount, bool isDouble) {
    UserModel& wallet = UserModel::Instance();
    if (kind == CASH)
        wallet.AddCash(amount, MODEL_NAME, isDouble ? DOUBLE_REWARD_NAME : REWARD_NAME, isDouble);
    else
        wallet.AddCoin(amount, std::string(MODEL_NAME) + "/" + (isDouble ? DOUBLE_REWARD_NAME : REWARD_NAME));
}

}  // namespace Pim
