/*
 * Drives two day monitors, one for the controllers and one for the models, with a wall clock set
 * by hand and stepped seconds, and checks which hooks run and what is stored. A start compares the
 * stored last login with the current date and may run the login hooks; after that, repeated checks
 * run the dynamic hooks once the date is later. All hooks write to one shared journal, so the
 * order between the monitors shows as a list of strings. Stored records and the clock must be set
 * before StartBoth, because the start depends on both.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "frame/timers/ScheduleManager.h"
#include "host/Native.h"
#include "host/OnlineTime.h"
#include "state/BaseController.h"
#include "state/Ctrls.h"
#include "state/Monitor.h"
#include "state/MonitorModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The list outlives a single test, so SetUp has to empty it; otherwise the hooks of an earlier
// test in the same process would show up in the next one's comparison.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A model that hears the model monitor's day hooks.
class DailyModel : public Pim::MonitorModel {
public:
    // Registers as the fixture is built, before SetUp and the test body, so the model is known by
    // the time the monitor starts.
    DailyModel() { Register(this); }
    void OnNewDayFromLogin() override { Journal().push_back("model login"); }
    void OnNewDayFromDynamic() override { Journal().push_back("model dynamic"); }
};

// A controller that hears the controller monitor's.
class DailyCtrl : public Pim::BaseController {
public:
    void OnInit() override { Journal().push_back("ctrl init"); }
    void OnNewDayFromLogin() override { Journal().push_back("ctrl login"); }
    void OnNewDayFromDynamic() override { Journal().push_back("ctrl dynamic"); }
};

// Leaves the day hooks alone and journals only its init, which shows that all controllers are
// initialised before the first login hook runs.
class SecondCtrl : public Pim::BaseController {
public:
    void OnInit() override { Journal().push_back("second init"); }
};

class DayMonitorTest : public testing_support::ModuleTest {
protected:
    // The log is cleared last, so that nothing written while the components are created counts in
    // tests that compare the whole log.
    void SetUp() override {
        ModuleTest::SetUp();
        Journal().clear();
        // The scheduler drives the controller monitor, the receiver the model monitor's fixed timer.
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        Log().Clear();
    }

    // Both monitors start as the module starts them: controllers first, then the models'.
    void StartBoth() {
        // The true also starts the controllers' monitor; after InitCtrl(false) Monitor::isStart()
        // stays false. Declaring comes first, since InitCtrl makes what has been declared.
        Pim::Ctrls::Declare<DailyCtrl>("DailyCtrl");
        Pim::Ctrls::InitCtrl(true);
        Pim::MonitorModel::Start();
    }

    // Reads the date in the fixture's time zone and gives epoch milliseconds, the unit of the
    // clock and of the stored records.
    static int64_t Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return engine::WallClock::FromLocal({year, month, day, hour, minute, second});
    }

    // Day changes are judged by local date, so the zone is fixed to keep results the same on any
    // machine. Shanghai is eight hours ahead of UTC: 1773576000000 is 12:00 UTC and 20:00 local on
    // 15 March 2026.
    testing_support::ScopedTimeZone zone{"Asia/Shanghai"};
    DailyModel model;
};

TEST_F(DayMonitorTest, AFirstStartCreatesBothRecordsRunsNoHookAndIsDayOne) {
    StartBoth();
    EXPECT_EQ(Journal(), std::vector<std::string>{"ctrl init"});
    auto& store = engine::PreferenceStore::Instance();
    // The clock stands still during the start, so birth and last login are the same instant, and
    // both monitors store equal records under their own keys.
    const std::string record = R"({"bornTime":1773576000000,"lastLoginTime":1773576000000})";
    EXPECT_EQ(store.GetString("pim_model_monitor"), record);
    EXPECT_EQ(store.GetString("monitor_model"), record);
    EXPECT_EQ(Pim::MonitorModel::gameDay(), 1);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"<color=#00FF00>[Pim]--监控开启成功</color>",
                                        "<color=#00FF00>[SDK]--监控开启成功</color>"}));
    // A second start is refused with a log line and starts nothing again.
    Pim::MonitorModel::Start();
    EXPECT_EQ(Log().Texts(engine::LogLevel::Info).back(), "<color=#FF0000>[SDK]--重复开启监控!</color>");
}

TEST_F(DayMonitorTest, AStartOnTheNextDayRunsTheLoginHooksOnceAfterTheControllersInit) {
    // Only 15 minutes pass between this login and the start, but they cross midnight; the date
    // decides, not the time elapsed.
    const int64_t yesterday = Local(2026, 3, 14, 23, 50);
    const std::string record = R"({"bornTime":)" + std::to_string(yesterday) + R"(,"lastLoginTime":)" +
                               std::to_string(yesterday) + "}";
    engine::PreferenceStore::Instance().SetString("pim_model_monitor", record);
    engine::PreferenceStore::Instance().SetString("monitor_model", record);
    engine::WallClock::Set(Local(2026, 3, 15, 0, 5));
    Pim::Ctrls::Declare<SecondCtrl>("SecondCtrl");
    StartBoth();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second init", "ctrl init", "ctrl login", "model login"}));
    EXPECT_EQ(Pim::MonitorModel::data().lastLoginTime, Local(2026, 3, 15, 0, 5));
    // The login hooks moved the last login to today, so the checks that follow find no later date.
    Seconds(3);
    EXPECT_EQ(Journal().size(), 4u) << "no dynamic day change follows";
}

// A player who installed days ago starts the module again: whether that is a new day depends on
// the last login alone, never on the install, and the one-second checks that follow agree.
struct LaterStart {
    const char* name;
    engine::LocalDateTime lastLogin;
    bool newDay;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of LaterStart;
// failures then print the case name instead of raw bytes.
void PrintTo(const LaterStart& start, std::ostream* out) { *out << start.name; }

class DayMonitorLaterStartTest : public DayMonitorTest, public testing::WithParamInterface<LaterStart> {};

TEST_P(DayMonitorLaterStartTest, IsANewDayOnlyWhenTheLastLoginWasOnAnEarlierDate) {
    const LaterStart& c = GetParam();
    const int64_t born = Local(2026, 3, 12, 9, 30);
    const int64_t lastLogin = engine::WallClock::FromLocal(c.lastLogin);
    const int64_t now = Local(2026, 3, 15, 20, 0);
    const std::string record =
        R"({"bornTime":)" + std::to_string(born) + R"(,"lastLoginTime":)" + std::to_string(lastLogin) + "}";
    engine::PreferenceStore::Instance().SetString("pim_model_monitor", record);
    engine::PreferenceStore::Instance().SetString("monitor_model", record);
    engine::WallClock::Set(now);
    StartBoth();
    const std::vector<std::string> started =
        c.newDay ? std::vector<std::string>{"ctrl init", "ctrl login", "model login"}
                 : std::vector<std::string>{"ctrl init"};
    EXPECT_EQ(Journal(), started);
    // The last login is rewritten only when the start counts as a new day; on the same date the
    // stored time stays, even if it is hours old.
    const int64_t login = c.newDay ? now : lastLogin;
    for (const Pim::MonitorData* data : {&Pim::MonitorModel::data(), &Pim::Monitor::data()}) {
        EXPECT_EQ(data->bornTime, born) << "the install time is kept";
        EXPECT_EQ(data->lastLoginTime, login);
    }
    // From 9:30 on the 12th to 20:00 on the 15th is three days and ten and a half hours, so the
    // fourth day is running.
    EXPECT_EQ(Pim::MonitorModel::gameDay(), 4);
    // The app runs on through the evening: no second of it is another day.
    for (int second = 0; second < 3; ++second) {
        // Stepping frames and moving the wall clock are separate here: the step lets the timers
        // fire, the clock gives them a new time to compare.
        engine::WallClock::Advance(1000);
        Seconds(1);
    }
    EXPECT_EQ(Journal(), started) << "no dynamic day change follows";
    EXPECT_EQ(Pim::MonitorModel::data().lastLoginTime, login);
    EXPECT_EQ(Pim::Monitor::data().lastLoginTime, login);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
// LateYesterday lies less than 24 hours back and still counts as a new day.
INSTANTIATE_TEST_SUITE_P(Logins, DayMonitorLaterStartTest,
                         testing::Values(LaterStart{"EarlierToday", {2026, 3, 15, 0, 10, 0}, false},
                                         LaterStart{"AMinuteAgo", {2026, 3, 15, 19, 59, 0}, false},
                                         LaterStart{"LateYesterday", {2026, 3, 14, 23, 55, 0}, true},
                                         LaterStart{"OnTheInstallDay", {2026, 3, 12, 9, 30, 0}, true}),
                         [](const testing::TestParamInfo<LaterStart>& param) { return param.param.name; });

TEST_F(DayMonitorTest, RunningThroughLocalMidnightChangesTheDayOnceForEachMonitor) {
    // Two seconds before midnight; the six steps below end at 00:00:04, so several checks see the
    // new date and only the first may run the hooks.
    engine::WallClock::Set(Local(2026, 3, 15, 23, 59, 58));
    StartBoth();
    Journal().clear();
    for (int second = 0; second < 6; ++second) {
        engine::WallClock::Advance(1000);
        Seconds(1);
    }
    // The models' check runs in the fixed step, before the scheduler's frame pass.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"model dynamic", "ctrl dynamic"}));
    EXPECT_EQ(Pim::MonitorModel::data().lastLoginTime, Pim::Monitor::data().lastLoginTime);
    EXPECT_GE(Pim::MonitorModel::online(), 5);
    EXPECT_FLOAT_EQ(Pim::OnlineTime::Seconds(), Pim::MonitorModel::online())
        << "the ad pacing counts these seconds";
}

TEST_F(DayMonitorTest, AClockSetBackByADayRunsNoHookUntilTheDateIsLaterAgain) {
    engine::WallClock::Set(Local(2026, 3, 15, 12, 0));
    StartBoth();
    Journal().clear();
    // The 14th is earlier than the last login, so nothing runs, and the stored login must stay on
    // the 15th. Were it moved back, the return to the 15th below would count as a new day.
    engine::WallClock::Set(Local(2026, 3, 14, 12, 0));
    Seconds(2);
    engine::WallClock::Set(Local(2026, 3, 15, 23, 0));
    Seconds(2);
    EXPECT_TRUE(Journal().empty());
    engine::WallClock::Set(Local(2026, 3, 16, 0, 1));
    Seconds(1.5);
    // The models' check runs in the fixed step, before the scheduler's frame pass.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"model dynamic", "ctrl dynamic"}));
}

TEST_F(DayMonitorTest, TheGameDayCountsWholeDaysOfElapsedTimeFromTheFirstStart) {
    const int64_t born = testing_support::TEST_EPOCH_MS;
    StartBoth();
    struct Case {
        int64_t after;
        int day;
    };
    // Days are blocks of 86,400,000 ms from birth, not calendar dates, and a block includes its
    // last instant: exactly one day after is still day 1, one millisecond more is day 2. A clock
    // before the birth gives day 1.
    const Case cases[] = {{-5000, 1},
                          {0, 1},
                          {86'400'000, 1},
                          {86'400'001, 2},
                          {2LL * 86'400'000, 2},
                          {2LL * 86'400'000 + 1, 3}};
    for (const Case& c : cases) {
        engine::WallClock::Set(born + c.after);
        EXPECT_EQ(Pim::MonitorModel::gameDay(), c.day) << c.after;
        EXPECT_EQ(Pim::Monitor::gameDay(), c.day) << c.after;
    }
}

class NotAController {};

TEST_F(DayMonitorTest, AClassThatIsNoControllerIsLoggedAndLeftOutAndAnUnknownOneIsNothing) {
    // Declare takes any class; the missing base is noticed only in InitCtrl, which logs it and
    // goes on to the next controller.
    Pim::Ctrls::Declare<NotAController>("NotAController");
    Pim::Ctrls::Declare<DailyCtrl>("DailyCtrl");
    Pim::Ctrls::InitCtrl(false);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"未继承 BaseController: NotAController"});
    EXPECT_NE(Pim::Ctrls::C<DailyCtrl>(), nullptr);
    // SecondCtrl was not declared in this test, so the lookup gives null.
    EXPECT_EQ(Pim::Ctrls::C<SecondCtrl>(), nullptr);
    EXPECT_FALSE(Pim::Monitor::isStart());
    Pim::Ctrls::InitCtrl(false);
    EXPECT_EQ(Journal(), std::vector<std::string>{"ctrl init"}) << "the controllers are initialised once";
}

}  // namespace
