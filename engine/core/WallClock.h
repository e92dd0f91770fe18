#pragma once

#include <cstdint>

namespace engine {

// A local calendar date-time as the device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// The wall clock: milliseconds since 1970-01-01 00:00 UTC, and the device's local calendar.
// The runner leaves it on the system clock; tests and scripts set the instant, and the
// local time zone comes from the process environment (TZ).
class WallClock {
public:
    static int64_t NowMs();

    // Freezes the clock at an instant; it then moves only through Set or Advance.
    static void Set(int64_t epochMs);
    static void Advance(int64_t ms);
    // Back to the system clock.
    static void UseSystemClock();
    static bool IsFrozen();

    // Re-reads the time-zone setting after TZ changed.
    static void ReloadTimeZone();

    static LocalDateTime ToLocal(int64_t epochMs);
    // The instant of a local date-time (a time that does not exist locally resolves as mktime does).
    static int64_t FromLocal(const LocalDateTime& local);
    // The instant of local midnight on the calendar day of epochMs.
    static int64_t LocalDayStart(int64_t epochMs);
};

}  // namespace engine
