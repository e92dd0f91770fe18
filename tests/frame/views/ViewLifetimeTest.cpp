/*
 * Checks that closing a view through the manager stops everything the view started. BusyView
 * starts timers, scheduled calls, routines and listeners when it opens, and each notes its kind in
 * one shared record. OnClose flips that record, so later notes land in a separate list that must
 * stay empty. Loop hooks send the events and ask for the close at a chosen phase of the frame,
 * while TimerDriver keeps the timer manager running.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/Routine.h"
#include "engine/template/ComponentType.h"
#include "frame/events/EventManager.h"
#include "frame/events/QuillonEventManager.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/timers/TimerManager.h"
#include "frame/views/UIManager.h"
#include "tests/frame/startup/SpineFixture.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace spine_test;
using engine::MainLoop;
using Pim::ScheduleManager;
using Pim::UIManager;

namespace {

constexpr std::string_view PING = "EVENT_TEST_PING";
constexpr auto QUILLON_PING = static_cast<Quillon::EventID>(9001);

// What the busy views' timers, routines and listeners did, split at the moment their view closed.
struct Activity {
    // A set, because each kind runs many times and only has to be seen once; afterClose keeps
    // every single call, so a failure shows how often each one ran.
    std::set<std::string> whileOpen;
    std::vector<std::string> afterClose;
    bool closed = false;
};

// Static, because the view is built from its prefab by type name and the test has no way to hand
// it a record.
Activity& Heard() {
    static Activity activity;
    return activity;
}

// Looks at closed when the note is called, not when it is made, so one callback can land on either
// side of the close.
std::function<void()> Note(const std::string& kind) {
    return [kind] {
        Activity& heard = Heard();
        if (heard.closed) heard.afterClose.push_back(kind);
        else heard.whileOpen.insert(kind);
    };
}

// Must match the names passed to Note and Ticked in OnOpen exactly; a kind added in only one of
// the two places fails the check made while the view is open.
const std::set<std::string> EVERY_KIND = {"fixed timer",          "delta timer", "scheduled timer",
                                          "frame timer",          "countdown",   "routine",
                                          "end-of-frame routine", "listener",    "puzzle listener"};

// A view that, once open, keeps one of everything running on its own behalf, each once a frame or step.
class BusyView : public Pim::BaseUI {
protected:
    // Each call passes the view itself as owner, and that is the only link by which its work can
    // be ended: OnClose cancels nothing.
    void OnOpen() override {
        auto& timers = Pim::TimerManager::Instance();
        timers.CallActionDelay(Note("fixed timer"), 0, 0, 0, this);
        timers.CallActionDelta(Note("delta timer"), 0, 0, 0, this);
        ScheduleManager::AddTimer(*this, Ticked("scheduled timer"), 0, 0, -1);
        ScheduleManager::AddFrame(*this, Ticked("frame timer"));
        ScheduleManager::AddCountdown(*this, Ticked("countdown"), 100, 0);
        ScheduleManager::AddRoutine(*this, Every<engine::NextFrame>(Note("routine")));
        ScheduleManager::AddRoutine(*this, Every<engine::EndOfFrame>(Note("end-of-frame routine")));
        Pim::EventManager::addEventListener(
            PING, [note = Note("listener")](const std::any&) { note(); }, this);
        Quillon::EventManager::addEventListener(QUILLON_PING, Note("puzzle listener"), this);
    }
    void OnClose() override { Heard().closed = true; }

private:
    static Pim::TickCallback Ticked(const std::string& kind) {
        return [note = Note(kind)](bool, float) { note(); };
    }
    // Notes first and then waits, forever, so the routine ends only when its owner's routines are
    // stopped. The note is taken by value because a coroutine outlives the call that started it,
    // and a reference could dangle.
    template <class Wait>
    static engine::Routine Every(std::function<void()> note) {
        for (;;) {
            note();
            co_await Wait{};
        }
    }
};

// Drives both passes of the timer manager from the loop, as the host-callback receiver will.
class TimerDriver : public engine::Component {
protected:
    void FixedUpdate() override { Pim::TimerManager::Instance().DoFixUpdate(); }
    void Update() override { Pim::TimerManager::Instance().DoUpdate(); }
};

// A loop hook for the length of a scope.
class ScopedHook {
public:
    ScopedHook(MainLoop::Phase phase, std::function<void()> run)
        : id(MainLoop::Instance().AddHook(phase, std::move(run))) {}
    ~ScopedHook() { MainLoop::Instance().RemoveHook(id); }
    // A copy would hold the same id and remove the hook a second time.
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    MainLoop::HookId id;
};

void Ping() {
    Pim::EventManager::sendEvent(PING);
    Quillon::EventManager::sendEvent(QUILLON_PING);
}

class ViewLifetimeTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        static std::once_flag once;
        // The type registry outlives a single test, so BusyView is registered once per process
        // even though SetUp runs for every test.
        std::call_once(once, [] {
            engine::ComponentTypes::Register<BusyView>(
                "BusyView", engine::FieldSet<BusyView>().Inherit(Pim::BaseUI::Fields()));
        });
        // Puts a BusyView in the prefabs that the two registrations below load.
        for (const char* name : {"Plain", "Zoom"}) {
            WriteFile(std::string("Prefabs/Views/") + name + ".json",
                      std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"},
                          {"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "BusyView"}]})");
        }
        Boot({Probe("Plain"), Probe("Zoom", false, false, "ZOOM")}, false);
        engine::SceneObject::Create("Native")->AddComponent<TimerDriver>();
        Pim::TimerManager::Instance().Init();
        Frames(5);
    }
};

struct CloseCase {
    std::string view;
    // The phase of the frame in which the view manager is asked to close it.
    MainLoop::Phase closeAt;
    const char* label;
};

// Closing goes through the view manager in the middle of a frame; the rest of that frame, before the
// view is removed at its end, and every later frame must hear nothing from what the view started.
TEST_F(ViewLifetimeTest, NothingAViewStartedRunsOnceTheViewManagerHasClosedIt) {
    const std::vector<CloseCase> cases = {
        {"Plain", MainLoop::Phase::FrameStart, "closed as the frame starts"},
        {"Plain", MainLoop::Phase::Update, "closed after the updates"},
        {"Plain", MainLoop::Phase::LateUpdate, "closed in the late update"},
        {"Zoom", MainLoop::Phase::FrameStart, "removed by its close animation"},
    };
    // Events go out in two phases, so a view closed at the frame start or after the updates still
    // meets one later in that same frame.
    ScopedHook pingInUpdate(MainLoop::Phase::Update, Ping);
    ScopedHook pingInLateUpdate(MainLoop::Phase::LateUpdate, Ping);
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.label);
        Heard() = {};
        UIManager::Instance().Show<Pim::BaseUI>(c.view);
        // 0.7 seconds outlasts the half-second zoom, so the same wait serves both views, here for
        // opening and below for closing.
        Seconds(0.7);
        ASSERT_TRUE(UIManager::Instance().IsOpen(c.view));
        ASSERT_EQ(Heard().whileOpen, EVERY_KIND) << "everything runs while the view is open";

        bool asked = false;
        ScopedHook close(c.closeAt, [&] {
            // The hook runs every frame, but the close must be asked for only once. asked is
            // declared before the hook and so outlives it.
            if (std::exchange(asked, true)) return;
            UIManager::Instance().Close(c.view);
        });
        Seconds(0.7);
        EXPECT_TRUE(Heard().closed);
        EXPECT_FALSE(UIManager::Instance().IsOpen(c.view));
        EXPECT_EQ(Heard().afterClose, std::vector<std::string>{});
        // Silence alone could hide a timer that is still registered but skipped, so the managers'
        // own lists are checked as well.
        EXPECT_EQ(Pim::TimerManager::Instance().Count(), 0u) << "its timers ended with it";
        EXPECT_TRUE(ScheduleManager::timers.empty()) << "its scheduled calls ended with it";
        EXPECT_EQ(Pim::EventManager::ListenerCount(PING), 0u);
    }
}

}  // namespace
