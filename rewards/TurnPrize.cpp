#include "rewards/TurnPrize.h"

#include "engine/core/Log.h"
#include "frame/UnitFormat.h"
#include "state/UserModel.h"

#include <charconv>
#include <cmath>

namespace Pim {

std::string TurnPrize::IconSprite(std::string_view icon) { return "Atlas/Common#" + std::string(icon); }

double TurnPrize::Amount(const TurnTabRewardData& data, bool isDouble) {
    const float reward = isDouble ? data.Reward * 2 : data.Reward;
    // Coins are whole, so the wheel, the pop-up and the counter show what the wallet holds.
    if (KindOf(data) != CASH) return std::round(reward);
    // The shown text is the rounding rule: reading it back credits exactly what the player saw.
    const std::string shown = UnitFormat::ToCash(reward, true);
    double cents = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), cents);
    if (error != std::errc() || end != shown.data() + shown.size()) {
        engine::Log::Warning("TurnPrize: the cash text \"" + shown +
                             "\" does not read back; nothing is paid");
        return 0;
    }
    return cents;
}

void TurnPrize::Credit(int kind, double amount, bool isDouble) {
    UserModel& wallet = UserModel::Instance();
    if (kind == CASH)
        wallet.AddCash(amount, MODEL_NAME, isDouble ? DOUBLE_REWARD_NAME : REWARD_NAME, isDouble);
    else
        wallet.AddCoin(amount, std::string(MODEL_NAME) + "/" + (isDouble ? DOUBLE_REWARD_NAME : REWARD_NAME));
}

}  // namespace Pim
