/*
 * Supplies wall time in epoch milliseconds, from the system clock or from a frozen value, and
 * converts it to and from local calendar time. While frozen, time moves only through Set and
 * Advance.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> frozen{false};
std::atomic<int64_t> frozenMs{0};

// Floor division, so that instants before 1970 land on the right second.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Division truncates toward zero: -1500 / 1000 gives -1, corrected here to -2.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int64_t WallClock::NowMs() {
    if (frozen.load()) return frozenMs.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(int64_t epochMs) {
    // The value is stored before the flag, so a reader that sees the new flag does not get an
    // older time.
    frozenMs.store(epochMs);
    frozen.store(true);
}

void WallClock::Advance(int64_t ms) {
    // A running clock is first frozen at the present moment.
    if (!frozen.load()) Set(NowMs());
    frozenMs.fetch_add(ms);
}

void WallClock::UseSystemClock() { frozen.store(false); }

bool WallClock::IsFrozen() { return frozen.load(); }

void WallClock::ReloadTimeZone() { tzset(); }

LocalDateTime WallClock::ToLocal(int64_t epochMs) {
    time_t seconds = static_cast<time_t>(FloorDiv(epochMs, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t WallClock::FromLocal(const LocalDateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // Lets mktime decide whether daylight saving time applies.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&tm)) * 1000;
}

// Goes through the calendar because a local day can last 23 or 25 hours when the clocks change.
int64_t WallClock::LocalDayStart(int64_t epochMs) {
    LocalDateTime local = ToLocal(epochMs);
    return FromLocal({local.year, local.month, local.day, 0, 0, 0});
}

}  // namespace engine
