#pragma once

#include "state/MonitorData.h"

#include <functional>
#include <string>

namespace Pim {

// The rule both day monitors share, each with its own record key, log tag and audience. A new day
// begins at local midnight: found once when the watch starts ("login"), or by the once-a-second
// check while the module runs ("dynamic"). It also counts the seconds it has run (online time)
// and derives the game day from the first start.
class DayWatch {
public:
    DayWatch(std::string recordKey, std::string logTag) : key(std::move(recordKey)), tag(std::move(logTag)) {}

    bool isStart = false;
    MonitorData data;
    float online = 0;

    // Starts the watch: loads or creates the record, runs the login check (onLoginDay on a day
    // change), then startTimer, which arranges the once-a-second Tick. A second start is logged
    // and does nothing.
    void Start(const std::function<void()>& onLoginDay, const std::function<void()>& startTimer);
    // One second of running: the online time grows, and a day change runs onDynamicDay.
    void Tick(const std::function<void()>& onDynamicDay);
    // Day 1 is the first 24 hours after the first start, day 2 the next 24, and so on.
    int GameDay() const;

private:
    void Save() const;
    std::string Line(const char* colour, const char* text) const;

    std::string key;
    std::string tag;
};

}  // namespace Pim
