#pragma once

#include "state/DayWatch.h"

namespace Pim {

// The day monitor of the controllers of the registry: the same rule as the models' monitor, with
// its own record "monitor_model", its own log tag, and its one-second check on the scheduler
// (scaled game time).
class Monitor {
public:
    static constexpr const char* MONITOR_KEY = "monitor_model";

    static void Start();
    static bool isStart();
    static const MonitorData& data();
    static int gameDay();
    static float online();
};

}  // namespace Pim
