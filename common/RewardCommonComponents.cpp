/*
 * Registers the reward component types for use in templates, under a once flag.
 */
#include "common/RewardCommonComponents.h"

#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "common/FlyEffectItem.h"
#include "common/FlyItem.h"
#include "common/ListenGold.h"
#include "common/PopupScaler.h"

#include <mutex>

namespace Pim {

void RegisterRewardCommonComponents() {
    static std::once_flag once;
    // A thread that arrives during the first call waits here, so the types are registered whenever
    // this returns normally.
    std::call_once(once, [] {
        FlyItem::Register();
        CurrencyCash::Register();
        CurrencyCoin::Register();
        FlyEffectItem::Register();
        ListenGold::Register();
        PopupScaler::Register();
    });
}

}  // namespace Pim
