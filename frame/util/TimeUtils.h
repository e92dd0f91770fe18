#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/WallClock.h"
#include "engine/tween/SequenceHandle.h"
#include "frame/util/ArrayUtils.h"

namespace Pim {

// Time stamps, the calendar-day test behind the daily resets, clock texts and colour parsing.
// Time comes from engine::WallClock, the local calendar from the process time zone.
class TimeUtils {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static long long GetLocalTimeStamp();

    // The local date-time of a stamp, to the whole second (time / 1000, truncated toward zero).
    static engine::LocalDateTime TimeSpanToDateTime(long long time);

    // True when today (local calendar) is a later day than the local day of time; false for the same
    // day and for a stamp in the future. Days are compared by their local midnights, so a 23-hour or
    // 25-hour daylight-saving day still counts as exactly one day.
    static bool isAfterDay(long long time);

    // Clock text "hh:mm:ss" (needHour) or "mm:ss". The hour gets a leading "0" when second <= 35999,
    // the minutes when the seconds left after the hours are below 600, the seconds when <= 9; so
    // 3725 gives "01:02:05" with hours and "62:05" without. A negative second is logged and shown as 0.
    static std::string FormatSecond(int second, bool needHour);
    static std::string ParseSecond(int second, bool needHour) { return FormatSecond(second, needHour); }

    // "RRGGBBAA" (exactly eight hex digits, either case) to a colour with each channel byte / 255.
    // Anything else is logged as an error and gives opaque white, the neutral tint.
    static engine::Color HexToColor(std::string_view hex);

    // A count-up: a sequence of one tween from start to target over time seconds with the tween
    // service's default ease, handing the value rounded down (to a whole number) to callback on every
    // update. Kill the returned sequence to stop it.
    static engine::SequenceHandle IncreaseAnim(int start, int target, std::function<void(int)> callback,
                                               float time);
    static engine::SequenceHandle IncreaseAnim(float start, float target, std::function<void(float)> callback,
                                               float time);

    // The weighted and uniform picks of ArrayUtils::RandomItem.
    template <class... Args>
    static auto RandomItem(Args&&... args) -> decltype(ArrayUtils::RandomItem(std::forward<Args>(args)...)) {
        return ArrayUtils::RandomItem(std::forward<Args>(args)...);
    }
};

}  // namespace Pim
