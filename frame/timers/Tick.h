#pragma once

#include "engine/core/CallSite.h"
#include "engine/core/Object.h"

#include <functional>

namespace Pim {

// One timer of TimerManager.
struct Tick {
    int tid = 0;
    // Clock time of the next call.
    double start = 0;
    // Calls left; 0 or less means no limit.
    int count = 0;
    float interval = 0;
    std::function<void()> cbfunc;
    bool pause = false;
    // Protects the timer from CancelAllTime.
    bool fix = false;
    // When set, the timer ends without a call once this object is destroyed.
    engine::Ref<const engine::Object> owner;
    engine::CallSite addedAt;
};

}  // namespace Pim
