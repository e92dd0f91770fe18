/*
 * Passes the day changes found by one shared DayWatch on to every controller that Ctrls::All()
 * lists. Start hands the watch two callbacks: one tells the controllers of a new day at login, the
 * other sets up the timer whose handler calls Tick.
 */
#include "state/Monitor.h"

#include "engine/core/Services.h"
#include "frame/timers/ScheduleManager.h"
#include "state/Ctrls.h"

namespace Pim {
namespace {

DayWatch& Watch() {
    static DayWatch watch{Monitor::MONITOR_KEY, "Pim"};
    static const bool registered = [] {
        // The reset assigns a fresh watch to the same static object, so references handed out by
        // Watch() stay valid but then show the new state.
        engine::Services::Register("Monitor", [] { watch = DayWatch{Monitor::MONITOR_KEY, "Pim"}; });
        return true;
    }();
    (void)registered;
    return watch;
}

template <class Hook>
void Tell(Hook hook) {
    for (BaseController* controller : Ctrls::All()) hook(*controller);
}

}  // namespace

void Monitor::Start() {
    Watch().Start([] { Tell([](BaseController& c) { c.OnNewDayFromLogin(); }); },
                  [] {
                      ScheduleManager::AddTimer(
                          [](bool, float) {
                              Watch().Tick([] { Tell([](BaseController& c) { c.OnNewDayFromDynamic(); }); });
                          },
                          1, 0, -1, false);
                  });
}

bool Monitor::isStart() { return Watch().isStart; }
const MonitorData& Monitor::data() { return Watch().data; }
int Monitor::gameDay() { return Watch().GameDay(); }
float Monitor::online() { return Watch().online; }

}  // namespace Pim
