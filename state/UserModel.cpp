/*
 * Keeps the wallet in step with the host and the stored record. A cash reward passes the amount
 * check, then a fresh read of the host's balance, then the credit, and is reported last; a refusal
 * at any step ends it there. Coins take the same check but go straight to the record. The setters
 * raise their signal before they save, so listeners run before the record is written.
 */
#include "state/UserModel.h"

#include "engine/core/Log.h"
#include "engine/template/Codec.h"
#include "frame/util/UnitFormat.h"
#include "host/NativePlatform.h"
#include "state/Constant.h"
#include "state/RecordStorage.h"

#include <cmath>

namespace Pim {
namespace {

bool Usable(const std::optional<float>& balance) { return balance && std::isfinite(*balance); }

std::string Describe(const std::optional<float>& balance) {
    if (!balance) return "the call failed";
    return "it answered " + std::to_string(*balance);
}

}  // namespace

UserModel::UserModel() { MonitorModel::Register(this); }

void UserModel::Save() const { RecordStorage::Save(Constant::PIM_USER_DATA, data); }

void UserModel::Initialize() {
    // Any result but Loaded starts over from the defaults, and the new record is written at once.
    if (RecordStorage::Load(Constant::PIM_USER_DATA, data) != RecordStorage::LoadResult::Loaded) {
        data = UserInfoStruct{};
        data.isNewUser = true;
        Save();
    }
    // The stored flag is cleared here, so newUser carries the answer for the rest of this run; the
    // next start reads false.
    if (data.isNewUser) {
        data.isNewUser = false;
        Save();
        newUser = true;
    }
}

double UserModel::cash() {
    const std::optional<float> balance = NativePlatform::Instance().GetCash();
    if (!Usable(balance)) {
        engine::Log::Error("UserModel: the host gave no cash balance (" + Describe(balance) +
                           "); the last known balance " + UnitFormat::ToCash(data.cash) + " is kept");
        return data.cash;
    }
    // Only the memory copy changes: reading neither raises cashChange nor saves.
    data.cash = *balance;
    return data.cash;
}

bool UserModel::cash(double value) {
    // The host takes a difference, not a balance: with 3 known, a value of 5 sends 2.
    const auto delta = static_cast<float>(value - data.cash);
    const std::optional<float> total = NativePlatform::Instance().AddCash(delta);
    if (!Usable(total)) {
        engine::Log::Error("UserModel: the host did not credit " + UnitFormat::ToCash(delta) + " (" +
                           Describe(total) + "); the last known balance " + UnitFormat::ToCash(data.cash) +
                           " is kept");
        return false;
    }
    // The host's own total is taken, not value, so the two agree even if the host counted
    // differently.
    data.cash = *total;
    cashChange.Raise(data.cash);
    Save();
    return true;
}

void UserModel::coin(double value) {
    data.coin = value;
    coinChange.Raise(value);
    Save();
}

bool UserModel::IsCreditable(double amount, bool cash, const std::string& source) {
    std::string why;
    // Tested first because NaN compares false with everything and would pass both checks below.
    // Zero is allowed.
    if (!std::isfinite(amount)) why = "not a finite number";
    else if (amount < 0) why = "negative";
    else if (cash && amount > MAX_CASH_CREDIT)
        why = "above the " + UnitFormat::ToCash(MAX_CASH_CREDIT) + " one reward may pay";
    if (why.empty()) return true;
    engine::Log::Error("UserModel: the " + std::string(cash ? "cash" : "coin") + " reward " + source +
                       " of " +
                       (std::isfinite(amount) ? UnitFormat::ToCoin(amount) : std::to_string(amount)) +
                       " is " + why + "; nothing is credited");
    return false;
}

bool UserModel::AddCoin(double value, const std::string& source) {
    if (!IsCreditable(value, false, source)) return false;
    coin(data.coin + value);
    return true;
}

bool UserModel::AddCash(double value, const std::string& modelName, const std::string& rewardName,
                        bool isDouble) {
    if (!IsCreditable(value, true, modelName + "/" + rewardName)) return false;
    // The inner cash() refreshes data.cash first, so the setter's difference is just the reward:
    // if the host holds 5, a reward of 2 asks for 7 and sends 2. If that read fails, the old
    // balance serves both sides and the difference is still 2.
    if (!cash(cash() + value)) return false;
    NativePlatform::Instance().ReportEvent(
        "Reward", {{"reward_type", "现金"},
                   {"activity", modelName},
                   {"coin_name", rewardName},
                   {"coin_count", engine::Codec<float>::Encode(static_cast<float>(value))},
                   {"is_multiplier", isDouble}});
    return true;
}

}  // namespace Pim
