#pragma once

#include "state/DayWatch.h"

namespace Pim {

// The day monitor of models: the base class of the wallet and the mini-game models, which
// register with it and receive its day hooks. Its one-second check runs on the timer manager's
// fixed timers (unscaled time), and its online time paces interstitial advertisements.
class MonitorModel {
public:
    // Leaves the audience; safe at any time, static destruction at process exit included.
    virtual ~MonitorModel();
    MonitorModel(const MonitorModel&) = delete;
    MonitorModel& operator=(const MonitorModel&) = delete;

    virtual void OnNewDayFromLogin() {}
    virtual void OnNewDayFromDynamic() {}

    // Adds a model to the audience unless it is there already; models hear the hooks in this order.
    static void Register(MonitorModel* model);
    // Starts the monitor, once: the record "pim_model_monitor", the login check, the once-a-second check.
    static void Start();
    static bool isStart();
    static const MonitorData& data();
    static int gameDay();
    // Seconds counted since the monitor started in this run.
    static float online();

protected:
    MonitorModel() = default;
};

}  // namespace Pim
