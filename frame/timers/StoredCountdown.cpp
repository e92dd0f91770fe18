/*
 * Steps a caller's integer down through a one-second TimerManager timer that is limited to as many
 * calls as there are seconds at the start.
 */
#include "frame/timers/StoredCountdown.h"

#include "frame/timers/TimerManager.h"

#include <utility>

namespace Pim {

void StoredCountdown::Start(int& seconds, std::function<void()> stepped) {
    Stop();
    if (seconds <= 0) return;
    timer = TimerManager::Instance().CallActionDelay(
        [&seconds, stepped = std::move(stepped), alive = std::weak_ptr<int>(life)] {
            // The token is tested first, because seconds may refer to a destroyed object once it
            // has expired.
            if (alive.expired() || seconds <= 0) return;
            seconds -= 1;
            if (stepped) stepped();
        },
        1, seconds, 0);
}

void StoredCountdown::Stop() {
    if (timer != 0) TimerManager::Instance().DeleteTimer(timer);
    timer = 0;
}

}  // namespace Pim
