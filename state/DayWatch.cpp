/*
 * Detects a change of local day against the stored lastLoginTime, once in Start and then on each
 * Tick. Both store the new time before running the callback, so later checks do not report the
 * same day again. Start must come first, since it loads the record that Tick and GameDay read.
 */
#include "state/DayWatch.h"

#include "engine/core/Log.h"
#include "frame/util/TimeUtils.h"
#include "state/RecordStorage.h"

namespace Pim {
namespace {

constexpr int64_t DAY_MS = 86'400'000;
constexpr const char* RED = "#FF0000";
constexpr const char* GREEN = "#00FF00";

}  // namespace

std::string DayWatch::Line(const char* colour, const char* text) const {
    return std::string("<color=") + colour + ">[" + tag + "]--" + text + "</color>";
}

void DayWatch::Save() const { RecordStorage::Save(key, data); }

void DayWatch::Start(const std::function<void()>& onLoginDay, const std::function<void()>& startTimer) {
    if (isStart) {
        engine::Log::Info(Line(RED, "重复开启监控!"));
        return;
    }
    engine::Log::Info(Line(GREEN, "监控开启成功"));
    // A new or unreadable record begins with both times at now, so a first start normally reports
    // no day change.
    if (RecordStorage::Load(key, data) != RecordStorage::LoadResult::Loaded) {
        const int64_t now = TimeUtils::GetLocalTimeStamp();
        data = MonitorData{};
        data.bornTime = now;
        data.lastLoginTime = now;
        Save();
    }
    const int64_t now = TimeUtils::GetLocalTimeStamp();
    if (now != data.lastLoginTime) {
        if (TimeUtils::isAfterDay(data.lastLoginTime)) {
            engine::Log::Info(Line(GREEN, "触发登录切天"));
            data.lastLoginTime = now;
            Save();
            if (onLoginDay) onLoginDay();
        } else {
            engine::Log::Info(Line(GREEN, "切天条件未满足"));
        }
    }
    // The timer is arranged after the login check, so ticks compare against the time that check
    // may have updated.
    if (startTimer) startTimer();
    isStart = true;
}

void DayWatch::Tick(const std::function<void()>& onDynamicDay) {
    online += 1;
    if (!TimeUtils::isAfterDay(data.lastLoginTime)) return;
    engine::Log::Info(Line(GREEN, "触发在线切天"));
    data.lastLoginTime = TimeUtils::GetLocalTimeStamp();
    Save();
    if (onDynamicDay) onDynamicDay();
}

// Rounds the elapsed time up to whole days: 1 ms and exactly 86,400,000 ms both give 1, and
// 86,400,001 ms gives 2. A clock set back to bornTime or earlier also gives 1.
int DayWatch::GameDay() const {
    const int64_t elapsed = TimeUtils::GetLocalTimeStamp() - data.bornTime;
    if (elapsed <= 0) return 1;
    return static_cast<int>((elapsed + DAY_MS - 1) / DAY_MS);
}

}  // namespace Pim
