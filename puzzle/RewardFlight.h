#pragma once

#include "common/CurrencyType.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace Quillon::Game::Common {

// icons of a currency burst out of start (the screen's middle when start is gone) and fly to the
// newest counter of that currency; credit runs once, when the last lands. Without the flying
// service or a counter the credit runs at once with a warning, so a reward is never lost. credit
// must own what it needs: it may run after the caller's view has closed.
void FlyReward(Pim::CurrencyType type, const engine::SceneObject* start, int icons,
               std::function<void()> credit);

}  // namespace Quillon::Game::Common
