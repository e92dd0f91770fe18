/*
 * Checks that numbers read from stored records are held to the range of their field. One table
 * runs over several record types; Reads makes this possible by turning a member pointer into a
 * function that loads the record under a key and gives the member as a double. Each row stores its
 * text, clears the log, reads once to see the clamping and again to see that it lasted. The later
 * tests cover values lying exactly on the bounds and then carry clamped records into the level and
 * monitor models.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/Services.h"
#include "state/Constant.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "state/LevelData.h"
#include "state/MonitorData.h"
#include "state/MonitorModel.h"
#include "state/OnlineBoxData.h"
#include "state/RecordStorage.h"
#include "state/UserInfoStruct.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

using Pim::RecordStorage;

namespace {

constexpr int64_t DAY_MS = 86'400'000;
// The time bounds are relative to the current time, so the expected values below hold because the
// test clock stands at this moment.
constexpr int64_t NOW = testing_support::TEST_EPOCH_MS;
// How far back a stored time may lie: twenty years of 366 days.
constexpr int64_t YEARS_BACK_MS = int64_t{20} * 366 * DAY_MS;

// Reads the record of type T stored under key and gives the member's value.
template <class T, class V>
std::function<double(const std::string&)> Reads(V T::*member) {
    // The member pointer is captured by value and a new record is made per call, so a second read
    // shows what the store holds and nothing left over from the first. The load's result is not
    // looked at; the rows judge by the value and the log.
    return [member](const std::string& key) {
        T record;
        RecordStorage::Load(key, record);
        // One return type serves int, int64_t and double members. The expected values here are far
        // below 2 to the 53rd, so the conversion loses nothing.
        return static_cast<double>(record.*member);
    };
}

using StoredRangesTest = testing_support::ModuleTest;

// A stored number outside its field's range: one error line naming the record and the member, the
// nearer bound read, and the record saved back so.
TEST_F(StoredRangesTest, ANumberOutsideItsRangeIsClampedWithOneLineAndSavedBackClamped) {
    struct Case {
        const char* what;
        std::string key;
        std::string member;
        std::string stored;  // the member's stored value
        std::function<double(const std::string&)> read;
        double expected;
        std::string rest = {};  // other members, in range
    };
    const std::string nowMember = std::to_string(NOW);
    // A value goes to the nearer bound, not to the default: a level of -5 reads 1, and Stars of
    // 2147483647 reads 3,000,000, three for each of 1,000,000 levels. The lower bound of a time
    // depends on the record: INT64_MIN becomes 7320 days before now for a login, but 0 for the
    // star box stamp. The monitor rows also store their other time as now, so that the one error
    // line belongs to the member being tested.
    const Case cases[] = {
        {"a level that would overflow when it advances", "LevelModel", "level", "2147483647",
         Reads(&LevelData::level), LevelData::MAX_LEVEL},
        {"a level below the first", "LevelModel", "level", "-5", Reads(&LevelData::level), 1},
        {"stars enough to open boxes for ever", "LevelModel", "CurStars", "2147483647",
         Reads(&LevelData::CurStars), LevelData::MAX_BOX_STARS},
        {"boxes opened below none", "LevelModel", "boxOpen", "-1", Reads(&LevelData::boxOpen), 0},
        {"a star total below none", "LevelModel", "Stars", "-3", Reads(&LevelData::Stars), 0},
        {"a star total beyond three a level", "LevelModel", "Stars", "2147483647", Reads(&LevelData::Stars),
         3.0 * LevelData::MAX_LEVEL},
        {"a booster stock below none", "LevelModel", "Booms", "-1", Reads(&LevelData::Booms), 0},
        {"a counter next to overflowing", "LevelModel", "finishTimes", "2147483647",
         Reads(&LevelData::finishTimes), Pim::MAX_STORED_COUNT},
        {"a login the calendar cannot convert", Pim::Constant::PIM_MODEL_MONITOR, "lastLoginTime",
         std::to_string(INT64_MIN), Reads(&Pim::MonitorData::lastLoginTime),
         static_cast<double>(NOW - YEARS_BACK_MS), R"("bornTime": )" + nowMember},
        {"a birth far in the future", Pim::Constant::PIM_MODEL_MONITOR, "bornTime", std::to_string(INT64_MAX),
         Reads(&Pim::MonitorData::bornTime), static_cast<double>(NOW + DAY_MS),
         R"("lastLoginTime": )" + nowMember},
        {"a star box stamp before 1970", "StarBoxModel", "lastTime", std::to_string(INT64_MIN),
         Reads(&OnlineBoxData::lastTime), 0},
        {"a star box stamp far ahead", "StarBoxModel", "lastTime", "9000000000000000",
         Reads(&OnlineBoxData::lastTime), static_cast<double>(NOW + DAY_MS)},
        {"online boxes below none", "StarBoxModel", "gears", "-2", Reads(&OnlineBoxData::gears), 0},
        {"a cash balance below none", Pim::Constant::PIM_USER_DATA, "cash", "-1",
         Reads(&Pim::UserInfoStruct::cash), 0},
        {"a coin balance beyond any play", Pim::Constant::PIM_USER_DATA, "coin", "1e300",
         Reads(&Pim::UserInfoStruct::coin), Pim::UserInfoStruct::MAX_BALANCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows share a key such as "LevelModel", so what an earlier row stored or loaded
        // must be gone.
        engine::Services::ResetAll();
        auto& store = engine::PreferenceStore::Instance();
        // With a rest the text becomes {"bornTime": now, "lastLoginTime": value}; without one
        // there is no leading comma, which JSON would not accept.
        store.SetString(
            c.key, "{" + (c.rest.empty() ? "" : c.rest + ", ") + "\"" + c.member + "\": " + c.stored + "}");
        Log().Clear();
        // This read also writes the clamped record back, so it has to come before the store is
        // inspected.
        EXPECT_EQ(c.read(c.key), c.expected);
        const auto errors = Log().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string start =
            "Stored record \"" + c.key + "\": member \"" + c.member + "\": expected a value ";
        // Matches at the start of the line only, so the record and the member must be named in
        // just this order.
        EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("; clamped to "), std::string::npos) << errors[0];
        // Parsed instead of compared as text, because the same bound is written differently for an
        // integer and a double member.
        const auto saved = engine::ParseJson(store.GetString(c.key));
        // Checks for a parsed object that has the member, as the next line reads through both.
        ASSERT_TRUE(saved && saved->contains(c.member)) << store.GetString(c.key);
        EXPECT_EQ(saved->at(c.member).get<double>(), c.expected) << "saved back clamped";
        Log().Clear();
        // A bound that did not itself pass the range check would be reported again at each load.
        EXPECT_EQ(c.read(c.key), c.expected);
        EXPECT_TRUE(Log().Lines().empty()) << "the clamped record reads cleanly";
    }
}

TEST_F(StoredRangesTest, ValuesAtTheBoundsReadAsStoredWithoutALine) {
    // The bounds belong to the range: 1000000, 300, 0 and 1000000000 are stored and stay. Members
    // left out of the text take their defaults without a line.
    engine::PreferenceStore::Instance().SetString(
        "LevelModel", R"({"level": 1000000, "CurStars": 300, "Stars": 0, "finishTimes": 1000000000})");
    // The birth lies on the lowest time allowed and the login on the highest, so both ends of the
    // time range are covered.
    engine::PreferenceStore::Instance().SetString(
        Pim::Constant::PIM_MODEL_MONITOR, R"({"bornTime": )" + std::to_string(NOW - YEARS_BACK_MS) +
                                              R"(, "lastLoginTime": )" + std::to_string(NOW + DAY_MS) + "}");
    Log().Clear();
    LevelData level;
    RecordStorage::Load("LevelModel", level);
    Pim::MonitorData monitor;
    RecordStorage::Load(Pim::Constant::PIM_MODEL_MONITOR, monitor);
    EXPECT_EQ(level.level, LevelData::MAX_LEVEL);
    EXPECT_EQ(level.CurStars, LevelData::MAX_BOX_STARS);
    EXPECT_EQ(monitor.lastLoginTime, NOW + DAY_MS);
    // Also covers the members not compared above, since a clamp would have left an error line.
    EXPECT_TRUE(Log().Lines().empty());
}

// The stored values that did harm: the level advancing past the largest int, and a login time
// the calendar cannot convert at start.
TEST_F(StoredRangesTest, HarmfulStoredProgressIsPlayableAfterClamping) {
    engine::PreferenceStore::Instance().SetString("LevelModel",
                                                  R"({"level": 2147483647, "CurStars": 2147483647})");
    // The record is stored before this point because starting the controllers is what loads it;
    // the controller has to be declared before InitCtrl and its model asked for after.
    Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
    Pim::Ctrls::InitCtrl(false);
    LevelModel& model = *LevelCtrl::Model();
    // The limit applies to what is loaded, not to play. The level loads as 1,000,000 and one win
    // gives 1,000,001, far from the largest int, whereas the stored 2147483647 had no room for a
    // step.
    EXPECT_EQ(model.WinLevel(std::nullopt), LevelData::MAX_LEVEL + 1);
    EXPECT_EQ(model.boxStarTotal(), LevelData::MAX_BOX_STARS);

    engine::PreferenceStore::Instance().SetString(
        Pim::Constant::PIM_MODEL_MONITOR, R"({"bornTime": )" + std::to_string(INT64_MIN) +
                                              R"(, "lastLoginTime": )" + std::to_string(INT64_MIN) + "}");
    Pim::MonitorModel::Start();
    // The clamped login lies 7320 days back, which is another day than today, so the start stamps
    // the current time.
    EXPECT_EQ(Pim::MonitorModel::data().lastLoginTime, NOW) << "the login found a new day";
    // The birth is clamped to the same 7320 days back, so the day count lands near that number and
    // 7000 leaves some slack.
    EXPECT_GT(Pim::MonitorModel::gameDay(), 7000);
}

}  // namespace
