/*
 * Registers the six components under one flag, so repeated calls are harmless.
 */
#include "rewards/common/RewardCommonComponents.h"

#include "rewards/common/CurrencyCash.h"
#include "rewards/common/CurrencyCoin.h"
#include "rewards/common/FlyEffectItem.h"
#include "rewards/common/FlyItem.h"
#include "rewards/common/ListenGold.h"
#include "rewards/common/PopupScaler.h"

#include <mutex>

namespace Pim {

void RegisterRewardCommonComponents() {
    // Concurrent callers wait until the first has finished; if a Register call throws, the flag
    // stays unset and the next caller starts over.
    static std::once_flag once;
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
