/*
 * Checks calendar-day comparison, conversion of millisecond stamps to local time, clock text and
 * colour parsing. The day and date tests choose a time zone first and then set the wall clock,
 * since the results depend on both. The text and colour tests run through tables, and for bad
 * input they check the fallback value as well as the log.
 */
#include "frame/util/TimeUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace Pim {
namespace {

constexpr long long MINUTE_MS = 60'000;

// Runs with a frozen wall clock; UseZone switches the local time zone until the test ends.
class TimeUtilsTest : public testing_support::ModuleTest {
protected:
    void UseZone(const char* zone) {
        // make_unique builds the new object before the assignment destroys the old one. Without
        // this reset the old zone's destructor would run last and could undo the new zone.
        timeZone.reset();
        timeZone = std::make_unique<testing_support::ScopedTimeZone>(zone);
    }

    // Reads the fields in the zone active at the time of the call, so UseZone must come first.
    static long long Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return engine::WallClock::FromLocal({year, month, day, hour, minute, second});
    }

    // isAfterDay(stamp) with the clock at now.
    static bool AfterDayAt(long long now, long long stamp) {
        // The clock stays at now after the call, until something sets it again.
        engine::WallClock::Set(now);
        return TimeUtils::isAfterDay(stamp);
    }

private:
    std::unique_ptr<testing_support::ScopedTimeZone> timeZone;
};

class IsAfterDayInZone : public TimeUtilsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IsAfterDayInZone, TurnsTrueAtLocalMidnight) {
    UseZone(GetParam());
    const long long midnight = Local(2024, 6, 2, 0, 0);
    const long long lateYesterday = Local(2024, 6, 1, 23, 59);
    const long long earlyToday = Local(2024, 6, 2, 0, 1);

    // midnight - 1 is 23:59:59.999, still the same day as the stamp; one millisecond later the
    // answer turns true.
    EXPECT_FALSE(AfterDayAt(midnight - 1, lateYesterday));
    EXPECT_TRUE(AfterDayAt(midnight, lateYesterday));
    EXPECT_TRUE(AfterDayAt(midnight, midnight - 1));
    EXPECT_FALSE(AfterDayAt(earlyToday, earlyToday));
    // Adding 999 ms to 23:59:59 gives the last millisecond of the day.
    EXPECT_FALSE(AfterDayAt(Local(2024, 6, 2, 23, 59, 59) + 999, earlyToday));
    EXPECT_TRUE(AfterDayAt(Local(2024, 6, 3, 0, 0), earlyToday));
    EXPECT_TRUE(AfterDayAt(Local(2025, 1, 1, 12, 0), earlyToday));
    // A stamp in the future, on the same day or a later one.
    EXPECT_FALSE(AfterDayAt(earlyToday, Local(2024, 6, 2, 18, 0)));
    EXPECT_FALSE(AfterDayAt(earlyToday, Local(2024, 6, 5, 9, 0)));
}

INSTANTIATE_TEST_SUITE_P(Zones, IsAfterDayInZone, ::testing::Values("Asia/Shanghai", "America/New_York"));

TEST_F(TimeUtilsTest, IsAfterDayFollowsTheLocalZoneOfTheDevice) {
    // 2024-06-01 15:00 UTC is 23:00 in Shanghai and 11:00 in New York; 90 minutes later only Shanghai
    // has passed midnight.
    const long long stamp = 1717254000000LL;
    // 90 minutes later it is 00:30 the next day in Shanghai but 12:30 the same day in New York.
    const long long later = stamp + 90 * MINUTE_MS;
    UseZone("Asia/Shanghai");
    EXPECT_TRUE(AfterDayAt(later, stamp));
    UseZone("America/New_York");
    EXPECT_FALSE(AfterDayAt(later, stamp));
}

TEST_F(TimeUtilsTest, IsAfterDayCountsDaylightSavingDaysAsOneDay) {
    UseZone("America/New_York");
    // 2024-03-10 has 23 hours: its midnight and the next are 82 800 000 ms apart.
    EXPECT_TRUE(AfterDayAt(Local(2024, 3, 11, 0, 0), Local(2024, 3, 10, 0, 0)));
    // One minute of elapsed time is enough once midnight lies in between, so the test can't be a
    // matter of 24 hours.
    EXPECT_TRUE(AfterDayAt(Local(2024, 3, 11, 0, 0), Local(2024, 3, 10, 23, 59)));
    EXPECT_TRUE(AfterDayAt(Local(2024, 3, 10, 0, 0), Local(2024, 3, 9, 23, 59)));
    EXPECT_FALSE(AfterDayAt(Local(2024, 3, 10, 23, 59), Local(2024, 3, 10, 0, 0)));
    // 2024-11-03 has 25 hours: more than a day of elapsed time is still the same calendar day.
    const long long fallBackStart = Local(2024, 11, 3, 0, 30);
    // The clocks go back one hour that day, so 24 hours after 00:30 it is 23:30 on the same date.
    EXPECT_FALSE(AfterDayAt(fallBackStart + 24LL * 60 * MINUTE_MS, fallBackStart));
    EXPECT_TRUE(AfterDayAt(Local(2024, 11, 4, 0, 0), fallBackStart));
}

TEST_F(TimeUtilsTest, TimeSpanToDateTimeGivesLocalTimeToTheTruncatedSecond) {
    UseZone("Asia/Shanghai");
    // Stamp 0 is midnight UTC, which is 08:00 in Shanghai.
    EXPECT_EQ(TimeUtils::TimeSpanToDateTime(0), (engine::LocalDateTime{1970, 1, 1, 8, 0, 0}));
    EXPECT_EQ(TimeUtils::TimeSpanToDateTime(1999), (engine::LocalDateTime{1970, 1, 1, 8, 0, 1}));
    // Integer division truncates toward zero: -1500 ms is -1 s, not -2 s.
    EXPECT_EQ(TimeUtils::TimeSpanToDateTime(-1500), (engine::LocalDateTime{1970, 1, 1, 7, 59, 59}));
    UseZone("America/New_York");
    // 2024-07-01 16:00 UTC, in daylight-saving time.
    EXPECT_EQ(TimeUtils::TimeSpanToDateTime(1719849600000LL), (engine::LocalDateTime{2024, 7, 1, 12, 0, 0}));

    engine::WallClock::Set(1719849600123LL);
    // The stamp keeps its milliseconds and isn't shifted by the zone, although New York is active.
    EXPECT_EQ(TimeUtils::GetLocalTimeStamp(), 1719849600123LL);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without the hour field the hours go into the
// minutes, 60 + 2 = 62, giving 62:05. Fields have at least two digits and grow when needed, as in
// 600:00 and 100:00:00.
TEST_F(TimeUtilsTest, FormatsClockText) {
    struct Case {
        int second;
        bool needHour;
        const char* expected;
    };
    const Case cases[] = {
        {0, false, "00:00"},       {0, true, "00:00:00"},    {9, false, "00:09"},
        {10, false, "00:10"},      {59, false, "00:59"},     {599, false, "09:59"},
        {600, false, "10:00"},     {3725, true, "01:02:05"}, {3725, false, "62:05"},
        {4145, true, "01:09:05"},  {7800, true, "02:10:00"}, {35999, true, "09:59:59"},
        {36000, true, "10:00:00"}, {36000, false, "600:00"}, {360000, true, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::FormatSecond(c.second, c.needHour), c.expected) << c.second << " " << c.needHour;
        // Both functions must give the same text for the same input.
        EXPECT_EQ(TimeUtils::ParseSecond(c.second, c.needHour), c.expected) << c.second << " " << c.needHour;
    }
}

TEST_F(TimeUtilsTest, NegativeSecondShowsZeroAndWarns) {
    EXPECT_EQ(TimeUtils::FormatSecond(-5, false), "00:00");
    EXPECT_EQ(TimeUtils::FormatSecond(-3725, true), "00:00:00");
    // The warning names the value passed in, not the 0 that is shown.
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Warning, "TimeUtils.FormatSecond: negative second -5 shown as 0"));
}

// Each pair of hex digits is one channel divided by 255, with alpha last: 80 is 128, so alpha is
// 128 / 255. Upper and lower case are both accepted.
TEST_F(TimeUtilsTest, HexToColorParsesRrggbbaa) {
    struct Case {
        const char* hex;
        engine::Color expected;
    };
    const Case cases[] = {
        {"FF000080", {1.0f, 0.0f, 0.0f, 128 / 255.0f}},
        {"00ff00FF", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"12345678", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 0x78 / 255.0f}},
        {"00000000", {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::HexToColor(c.hex), c.expected) << c.hex;
}

TEST_F(TimeUtilsTest, MalformedHexGivesWhiteAndLogsAnError) {
    // The last two strings have the right length of eight, so only a check of each character can
    // reject them.
    const char* malformed[] = {"", "FFF", "FF0000", "#FF0000FF", "FF0000FF00", "GG0000FF", "FF 000FF"};
    for (const char* hex : malformed) EXPECT_EQ(TimeUtils::HexToColor(hex), engine::Color{}) << hex;
    // One error for each string, so none is logged twice or passed over.
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), std::size(malformed));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error,
                               "TimeUtils.HexToColor: \"FFF\" is not an RRGGBBAA colour; using white"));
}

}  // namespace
}  // namespace Pim
