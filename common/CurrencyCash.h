#pragma once

#include "common/CurrencyCounter.h"
#include "frame/events/EventID.h"

#include <string>
#include <string_view>

namespace Pim {

// The cash counter of a view: the host's cash balance, as UnitFormat writes it, and the target of cash
// flights.
class CurrencyCash : public CurrencyCounter<CurrencyCash> {
public:
    static constexpr std::string_view CHANGE_EVENT = EventID::EVENT_CASH_CHANGE;

    static double Amount();
    static std::string Format(double amount);
    static auto& WalletChange(UserModel& wallet) { return wallet.cashChange; }

    static void Register();
};

}  // namespace Pim
