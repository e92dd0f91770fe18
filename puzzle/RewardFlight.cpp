/*
 * Turns a reward into a flight of currency icons and hands its credit over to the flight, or runs
 * the credit itself when there is nothing to fly with or to.
 */
#include "puzzle/RewardFlight.h"

#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "common/FlyItem.h"
#include "engine/core/Log.h"

#include <utility>

namespace Quillon::Game::Common {
namespace {

constexpr int SPREAD = 130;

}  // namespace

void FlyReward(Pim::CurrencyType type, const engine::SceneObject* start, int icons,
               std::function<void()> credit) {
    Pim::FlyItem* fly = Pim::FlyItem::Instance();
    engine::SceneObject* target =
        type == Pim::CurrencyType::Coin ? Pim::CurrencyCoin::GetTarget() : Pim::CurrencyCash::GetTarget();
    if (fly && target) {
        // credit is moved away here, so the return also keeps the fallback below from touching a
        // function already given up.
        fly->FlyCurrency(type, start, target, std::move(credit), icons, SPREAD);
        return;
    }
    engine::Log::Warning("FlyReward: no counter to fly to; the reward is credited at once");
    if (credit) credit();
}

}  // namespace Quillon::Game::Common
