/*
 * Animates number count-ups, converts and compares millisecond time stamps in local time, and
 * formats seconds and hex colours for display. Both IncreaseAnim overloads wrap their callback in
 * a flooring step and pass it to CountUp, which builds the tween sequence. Bad input to the
 * formatters is logged and replaced with a fallback value.
 */
#include "frame/util/TimeUtils.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Pim {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;

// Whole seconds, truncated toward zero as the stamp conversion prescribes.
long long TruncateToSecond(long long time) { return time / 1000 * 1000; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendPadded(std::string& out, int value, bool pad) {
    if (pad) out.push_back('0');
    out += std::to_string(value);
}

int FloorToInt(double value) {
    // Clamped before the cast, since converting a double outside the int range is undefined
    // behaviour.
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::floor(value), LOW, HIGH));
}

// Works in double because a float cannot hold every int above 16777216, and a large int target
// would lose its last digits.
engine::SequenceHandle CountUp(double start, double target, std::function<void(double)> onValue, float time) {
    return engine::Tween::Sequence().Append(engine::Tween::Value(start, target, time, std::move(onValue)));
}

}  // namespace

engine::SequenceHandle TimeUtils::IncreaseAnim(int start, int target, std::function<void(int)> callback,
                                               float time) {
    if (!callback) engine::Log::Warning("TimeUtils.IncreaseAnim: no callback; the count-up shows nothing");
    return CountUp(
        start, target,
        [callback = std::move(callback)](double v) {
            // Without a callback the sequence is still built and returned, so the caller gets a
            // handle either way.
            if (callback) callback(FloorToInt(v));
        },
        time);
}

engine::SequenceHandle TimeUtils::IncreaseAnim(float start, float target, std::function<void(float)> callback,
                                               float time) {
    if (!callback) engine::Log::Warning("TimeUtils.IncreaseAnim: no callback; the count-up shows nothing");
    return CountUp(
        start, target,
        [callback = std::move(callback)](double v) {
            // Floors too, so the callback receives whole numbers only: 2.5 arrives as 2.
            if (callback) callback(static_cast<float>(std::floor(v)));
        },
        time);
}

long long TimeUtils::GetLocalTimeStamp() { return engine::WallClock::NowMs(); }

engine::LocalDateTime TimeUtils::TimeSpanToDateTime(long long time) {
    return engine::WallClock::ToLocal(TruncateToSecond(time));
}

bool TimeUtils::isAfterDay(long long time) {
    // Compares the starts of local days, not a span of 24 hours: a stamp from 23:59 counts as an
    // earlier day at 00:01. A stamp from today or later gives false.
    const long long today = engine::WallClock::LocalDayStart(TruncateToSecond(GetLocalTimeStamp()));
    const long long day = engine::WallClock::LocalDayStart(TruncateToSecond(time));
    return today > day;
}

std::string TimeUtils::FormatSecond(int second, bool needHour) {
    if (second < 0) {
        engine::Log::Warning("TimeUtils.FormatSecond: negative second " + std::to_string(second) +
                             " shown as 0");
        second = 0;
    }
    std::string out;
    out.reserve(9);
    if (needHour) {
        // 35999 is 9:59:59, the last value whose hour has one digit. With hours, 3725 gives
        // 01:02:05; without them the minutes run past 59 and it gives 62:05.
        AppendPadded(out, second / SECONDS_PER_HOUR, second <= 35999);
        out.push_back(':');
        second %= SECONDS_PER_HOUR;
    }
    AppendPadded(out, second / SECONDS_PER_MINUTE, second < 600);
    out.push_back(':');
    AppendPadded(out, second % SECONDS_PER_MINUTE, second % SECONDS_PER_MINUTE <= 9);
    return out;
}

engine::Color TimeUtils::HexToColor(std::string_view hex) {
    float channels[4] = {};
    // Exactly eight digits are needed, so a leading '#' makes the text invalid.
    bool valid = hex.size() == 8;
    for (size_t i = 0; valid && i < 4; ++i) {
        const int high = HexValue(hex[2 * i]);
        const int low = HexValue(hex[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        // Two digits form one byte scaled to 0..1: "FF" is 15 * 16 + 15 = 255 and gives 1. After a
        // bad digit the loop stops and the channels are discarded.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid) {
        engine::Log::Error("TimeUtils.HexToColor: \"" + std::string(hex) +
                           "\" is not an RRGGBBAA colour; using white");
        return engine::Color{};
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Pim
