#pragma once

#include "common/CurrencyCounter.h"
#include "frame/events/EventID.h"

#include <string>
#include <string_view>

namespace Pim {

// The coin counter of a view: the wallet's coins, as UnitFormat writes them, and the target of coin flights.
class CurrencyCoin : public CurrencyCounter<CurrencyCoin> {
public:
    static constexpr std::string_view CHANGE_EVENT = EventID::EVENT_COIN_CHANGE;

    static double Amount();
    static std::string Format(double amount);
    static auto& WalletChange(UserModel& wallet) { return wallet.coinChange; }

    static void Register();
};

}  // namespace Pim
