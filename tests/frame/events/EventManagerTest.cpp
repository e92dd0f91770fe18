/*
 * Fixes the rules of two event buses: Pim's, keyed by strings and passing a std::any, and
 * Quillon's, keyed by an enum with actions that take no argument. A listener is identified by its
 * event and owner together, not by its action, and the tests follow it through registration,
 * sending, removal and the end of its owner. Callbacks append names to a shared list, which is
 * compared after each send, so order and repeats count too. The listeners live in engine services
 * outside the fixture, which is why resets separate the tests.
 */
#include "frame/events/EventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "frame/events/EventID.h"
#include "frame/events/QuillonEventManager.h"

namespace {

using Pim::EventManager;
using Calls = std::vector<std::string>;

constexpr std::string_view EVENT = Pim::EventID::EVENT_LEVEL_COMPLETE;

// An engine object with nothing added, used as an owner whose end the bus can notice.
struct Widget : engine::Object {};

class EventManagerTest : public ::testing::Test {
public:
    void SetUp() override { engine::Services::ResetAll(); }
    // The recorded callbacks hold a pointer to the fixture, so they must be dropped before it is
    // destroyed.
    void TearDown() override { engine::Services::ResetAll(); }

    // A callback that records its name; the name lives in the callback's heap storage, so a callback
    // destroyed while it runs shows up under AddressSanitizer.
    Pim::EventAction Record(const std::string& name) {
        return [this, name](const std::any&) { calls.push_back(name); };
    }

    // Empties the list as it returns it, so each check sees only the calls made since the last
    // one.
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    // Only the addresses of these variables matter: they serve as plain owners, and their values
    // are not read.
    int a = 0, b = 0, c = 0, d = 0;
    int silentOwners[32] = {};
};

TEST_F(EventManagerTest, OwnerIdentifiesItsListener) {
    EventManager::addEventListener(EVENT, Record("a1"), &a);
    EventManager::addEventListener(EVENT, Record("a2"), &a);
    EventManager::addEventListener(EVENT, Record("b"), &b);
    EventManager::sendEvent(EVENT);
    // The second registration for the same owner is ignored and does not replace the first, so a1
    // is heard and a2 is not.
    EXPECT_EQ(TakeCalls(), (Calls{"a1", "b"}));

    EventManager::removeEventListener(EVENT, nullptr, &a);
    EventManager::sendEvent(EVENT);
    EXPECT_EQ(TakeCalls(), (Calls{"b"}));

    EventManager::addEventListener(EVENT, Record("a3"), &a);
    EventManager::sendEvent(EVENT);
    // Removal gave up the owner's old place, so the new listener comes after b.
    EXPECT_EQ(TakeCalls(), (Calls{"b", "a3"}));
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 2u);
}

TEST_F(EventManagerTest, RemovalGoesByOwnerNotByAction) {
    EventManager::addEventListener(EVENT, Record("a"), &a);
    // The action passed here was never registered, yet the listener goes, because the owner alone
    // decides. The next call names an owner without a listener and changes nothing.
    EventManager::removeEventListener(EVENT, Record("unrelated"), &a);
    EventManager::removeEventListener(EVENT, nullptr, &b);
    EventManager::sendEvent(EVENT);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(EventManagerTest, UnknownAndEmptiedEventsDoNothing) {
    EventManager::removeEventListener("NEVER_REGISTERED", nullptr, &a);
    EventManager::sendEvent("NEVER_REGISTERED");

    EventManager::addEventListener(EVENT, Record("a"), &a);
    EventManager::addEventListener(EVENT, Record("b"), &b);
    EventManager::removeEventListener(EVENT, nullptr, &b);
    EventManager::removeEventListener(EVENT, nullptr, &a);
    // The event has no listeners left by now, so this repeated removal checks that an emptied
    // event is accepted.
    EventManager::removeEventListener(EVENT, nullptr, &a);
    EventManager::sendEvent(EVENT);

    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 0u);
}

TEST_F(EventManagerTest, EventsAreKeptApartAndCarryThePayload) {
    std::vector<std::any> payloads;
    EventManager::addEventListener(
        EventManager::EVENT_UI_OPEN, [&](const std::any& param) { payloads.push_back(param); }, &a);
    EventManager::addEventListener(EventManager::EVENT_UI_CLOSE, Record("close"), &a);

    EventManager::sendEvent(EventManager::EVENT_UI_OPEN);
    EventManager::sendEvent(EventManager::EVENT_UI_OPEN, std::string("payload"));

    ASSERT_EQ(payloads.size(), 2u);
    // A send without a payload still calls the listener, with a std::any that holds no value.
    EXPECT_FALSE(payloads[0].has_value());
    EXPECT_EQ(std::any_cast<std::string>(payloads[1]), "payload");
    // The same owner listens to both events, which shows that an owner's place is counted per
    // event. The close listener stays silent.
    EXPECT_TRUE(TakeCalls().empty());
}

// A listener without an owner or without an action is never called, yet its entry still holds the
// owner's place, so a later registration of the same owner is ignored.
TEST_F(EventManagerTest, ListenersWithoutOwnerOrActionAreNeverCalled) {
    EventManager::addEventListener(EVENT, Record("no owner"), nullptr);
    EventManager::addEventListener(EVENT, Record("no owner either"), static_cast<const void*>(nullptr));
    EventManager::addEventListener(EVENT, nullptr, &a);
    EventManager::addEventListener(EVENT, Record("a"), &a);
    EventManager::addEventListener(EVENT, Record("b"), &b);
    EventManager::sendEvent(EVENT);
    EXPECT_EQ(TakeCalls(), (Calls{"b"}));
    // Three of the five registrations are kept: the first one without an owner, the one with the
    // empty action, and b. The other two find their owner's place already taken.
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 3u);
}

TEST_F(EventManagerTest, FreedEngineOwnerIsNeverCalledAndIsPruned) {
    auto widget = std::make_unique<Widget>();
    EventManager::addEventListener(EVENT, Record("widget"), widget.get());
    EventManager::addEventListener(EVENT, Record("b"), &b);
    // The owner is freed without removing its listener, so the bus has to find out by itself
    // during the next send.
    widget.reset();

    EventManager::sendEvent(EVENT);
    EXPECT_EQ(TakeCalls(), (Calls{"b"}));
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 1u);
}

// An engine object destroyed during a frame, waiting for the frame's end to be freed.
struct EndingWidget : engine::Object {
    bool ending = false;
    bool IsEnding() const override { return ending; }
};

TEST_F(EventManagerTest, AnEngineOwnerFallsSilentWhenDestroyedNotOnlyWhenFreed) {
    EndingWidget widget;
    EventManager::addEventListener(EVENT, Record("widget"), &widget);
    EventManager::addEventListener(EVENT, Record("b"), &b);
    const auto puzzleEvent = static_cast<Quillon::EventID>(7);
    Quillon::EventManager::addEventListener(
        puzzleEvent, [this] { calls.push_back("puzzle widget"); }, &widget);
    EventManager::sendEvent(EVENT);
    Quillon::EventManager::sendEvent(puzzleEvent);
    EXPECT_EQ(TakeCalls(), (Calls{"widget", "b", "puzzle widget"}));

    // The object is still alive in memory here, so it is IsEnding alone that must silence it, on
    // both buses.
    widget.ending = true;
    EventManager::sendEvent(EVENT);
    Quillon::EventManager::sendEvent(puzzleEvent);
    EXPECT_EQ(TakeCalls(), (Calls{"b"}));
    // The send has also dropped the widget's entry: b is left on the first bus and nobody on the
    // second.
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 1u);
    EXPECT_EQ(Quillon::EventManager::ListenerCount(puzzleEvent), 0u);
}

// Freed memory is often reused at once: a new object at the old address is a new owner.
TEST_F(EventManagerTest, NewOwnerAtAReusedAddressIsNotTheFreedOne) {
    // Building both objects in one fixed buffer makes sure that they share an address, which the
    // heap would not promise.
    alignas(Widget) unsigned char storage[sizeof(Widget)];
    auto* first = new (storage) Widget;
    EventManager::addEventListener(EVENT, Record("first"), first);
    first->~Widget();

    auto* second = new (storage) Widget;
    EventManager::addEventListener(EVENT, Record("second"), second);
    EventManager::sendEvent(EVENT);
    EXPECT_EQ(TakeCalls(), (Calls{"second"}));

    // Removing by the second object must reach its own entry and not stop at a leftover of the
    // first one at the same address.
    EventManager::removeEventListener(EVENT, nullptr, second);
    EventManager::sendEvent(EVENT);
    EXPECT_TRUE(TakeCalls().empty());
    // The buffer is raw storage, so the destructor has to be called by hand.
    second->~Widget();
}

// Listeners a, b, c are registered in order; b runs `during` on its first call only. A send calls those
// registered when it began, skipping any removed meanwhile; new listeners join from the next send.
TEST_F(EventManagerTest, ListenersMayChangeTheEventWhileItIsSent) {
    struct Case {
        const char* name;
        std::function<void(EventManagerTest&)> during;
        Calls firstSend;
        Calls secondSend;
    };
    const std::vector<Case> cases = {
        {"b removes itself",
         [](EventManagerTest& t) { EventManager::removeEventListener(EVENT, nullptr, &t.b); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"b removes a later listener",
         [](EventManagerTest& t) { EventManager::removeEventListener(EVENT, nullptr, &t.c); },
         {"a", "b"},
         {"a", "b"}},
        {"b removes an earlier listener",
         [](EventManagerTest& t) { EventManager::removeEventListener(EVENT, nullptr, &t.a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"b adds listeners",
         [](EventManagerTest& t) {
             EventManager::addEventListener(EVENT, t.Record("d"), &t.d);
             // These 32 listeners have no action and add no names, but they make the event's list
             // grow while b is still running.
             for (auto& silent : t.silentOwners) EventManager::addEventListener(EVENT, nullptr, &silent);
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"b re-registers itself",
         [](EventManagerTest& t) {
             EventManager::removeEventListener(EVENT, nullptr, &t.b);
             // The new entry goes to the end and joins from the next send, so the first send gives
             // a, b, c and the second a, c, "b again".
             EventManager::addEventListener(EVENT, t.Record("b again"), &t.b);
         },
         {"a", "b", "c"},
         {"a", "c", "b again"}},
        {"b sends again",
         [](EventManagerTest&) { EventManager::sendEvent(EVENT); },
         {"a", "a", "b", "c", "b", "c"},
         {"a", "b", "c"}},
        {"b removes c and sends again",
         [](EventManagerTest& t) {
             // With c removed first, neither send reaches it: the outer a, the inner a and b, and
             // the outer b make a, a, b, b.
             EventManager::removeEventListener(EVENT, nullptr, &t.c);
             EventManager::sendEvent(EVENT);
         },
         {"a", "a", "b", "b"},
         {"a", "b"}},
        {"b resets the services", [](EventManagerTest&) { engine::Services::ResetAll(); }, {"a", "b"}, {}},
    };

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The callback of the previous case points at that case's middle, which no longer exists,
        // so it must be gone before the next send.
        engine::Services::ResetAll();
        calls.clear();
        struct Middle {
            EventManagerTest* fixture;
            const Case* test;
            bool first = true;
        } middle{this, &test};
        EventManager::addEventListener(EVENT, Record("a"), &a);
        // b's callback is one pointer, stored inside its entry: an entry moved or freed while b runs
        // shows up under AddressSanitizer when b reads its capture afterwards.
        EventManager::addEventListener(
            EVENT,
            [m = &middle](const std::any&) {
                // The flag is cleared before the change runs, so a nested send that reaches b
                // again does not repeat it. The name is recorded afterwards, which puts the names
                // of an inner send before the outer b.
                if (std::exchange(m->first, false)) m->test->during(*m->fixture);
                m->fixture->calls.emplace_back("b");
            },
            &b);
        EventManager::addEventListener(EVENT, Record("c"), &c);

        EventManager::sendEvent(EVENT);
        EXPECT_EQ(TakeCalls(), test.firstSend);
        EventManager::sendEvent(EVENT);
        EXPECT_EQ(TakeCalls(), test.secondSend);
    }
}

TEST_F(EventManagerTest, RemoveAllKeepsListenersAndServicesResetClearsThem) {
    EventManager::addEventListener(EVENT, Record("a"), &a);
    // Despite its name this call leaves the listener registered, as the next send shows. The reset
    // of the services is what clears it.
    EventManager::removeAll();
    EventManager::sendEvent(EVENT);
    EXPECT_EQ(TakeCalls(), (Calls{"a"}));

    engine::Services::ResetAll();
    EventManager::sendEvent(EVENT);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(EventManager::ListenerCount(EVENT), 0u);
}

TEST_F(EventManagerTest, QuillonBusFollowsTheSameRules) {
    using Quillon::EventID;
    const auto first = static_cast<EventID>(1);
    const auto second = static_cast<EventID>(2);
    // Actions of this bus take no argument, so the fixture's Record, which accepts a payload, is
    // not used here.
    auto record = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
    auto widget = std::make_unique<Widget>();

    Quillon::EventManager::addEventListener(first, record("a"), &a);
    Quillon::EventManager::addEventListener(first, record("a twice"), &a);
    Quillon::EventManager::addEventListener(first, record("widget"), widget.get());
    Quillon::EventManager::addEventListener(first, record("no owner"), nullptr);
    Quillon::EventManager::addEventListener(second, record("b"), &b);
    Quillon::EventManager::sendEvent(first);
    // The repeated owner and the missing owner are both left out, as on the other bus.
    EXPECT_EQ(TakeCalls(), (Calls{"a", "widget"}));

    widget.reset();
    Quillon::EventManager::removeEventListener(first, nullptr, &a);
    Quillon::EventManager::addEventListener(first, record("a again"), &a);
    Quillon::EventManager::sendEvent(first);
    // Nobody listens to this event, so the send does nothing and adds no name to the list below.
    Quillon::EventManager::sendEvent(static_cast<EventID>(3));
    Quillon::EventManager::sendEvent(second);
    EXPECT_EQ(TakeCalls(), (Calls{"a again", "b"}));

    engine::Services::ResetAll();
    Quillon::EventManager::sendEvent(second);
    EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace

namespace {

// Runs without the fixture, so it has to clear the services and restore the log setting itself.
TEST(EventManagerFailureTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    // Keeps the expected error off the console; the capture below still receives it.
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;
    int first = 0;
    int second = 0;
    int heard = 0;
    Pim::EventManager::addEventListener(
        "EVENT_TEST_THROW", [](const std::any&) { throw std::runtime_error("bad view"); }, &first);
    Pim::EventManager::addEventListener(
        "EVENT_TEST_THROW", [&](const std::any&) { ++heard; }, &second);
    Pim::EventManager::sendEvent("EVENT_TEST_THROW");
    EXPECT_EQ(heard, 1);
    // The logged text is the exception's message followed on a new line by the event's name.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"bad view\nlistener of event EVENT_TEST_THROW"});
    // The second listener refers to a local variable of this test, and both owners are locals too,
    // so the listeners are cleared before these go out of scope.
    engine::Services::ResetAll();
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
