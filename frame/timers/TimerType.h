#pragma once

#include <functional>

namespace Pim {

enum class TimerType { Timer = 0, Frame = 1, Countdown = 2 };

// Called on every tick with whether the timer is done and the time elapsed so far.
using TickCallback = std::function<void(bool isDone, float elapsedTime)>;

}  // namespace Pim
