/*
 * Checks who hears a signal when its listeners, their owners or the signal itself change, even in
 * the middle of a raise. Listeners add their names to a shared list in the order they are called,
 * and the tests compare that list after each raise. A listener may be tied to an owner and is
 * dropped once the owner is freed, or it has a null owner and stays until it is removed. Size is
 * checked beside the calls, because a listener that is silent but still stored would otherwise go
 * unnoticed.
 */
#include "engine/core/Signal.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class SignalTest : public testing_support::ModuleTest {
protected:
    // A listener that notes its name in heard each time it runs.
    std::function<void()> Note(std::string name) {
        // The closure holds its own copy of the name but reaches heard through the fixture, so it
        // must not be called after the test has ended.
        return [this, name = std::move(name)] { heard.push_back(name); };
    }

    std::vector<std::string> heard;
};

class Plain : public Component {};

TEST_F(SignalTest, AListenerWhoseOwnerIsFreedIsNeverCalledAgainAndIsDropped) {
    Signal<> signal;
    SceneObject* view = SceneObject::Create("View");
    auto* part = SceneObject::Create("Part")->AddComponent<Plain>();
    // A plain object outside the scene: freeing it takes effect at once, while the two scene
    // owners last until the frame ends. The first raise depends on that difference.
    auto object = std::make_unique<Object>();
    signal.Add(Note("free"), nullptr);
    signal.Add(Note("view"), view);
    signal.Add(Note("part"), part);
    signal.Add(Note("object"), object.get());
    EXPECT_EQ(signal.Size(), 4u);

    object.reset();
    SceneObject::Destroy(view);
    SceneObject::Destroy(part);
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"free", "view", "part"}))
        << "a destroyed scene object or component still hears until it is freed at the frame's end";
    EXPECT_EQ(signal.Size(), 3u);

    heard.clear();
    Frames(1);
    // Read before the second raise, so the dead listeners are already uncounted without a raise to
    // sweep them out.
    EXPECT_EQ(signal.Size(), 1u);
    signal.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"free"});
}

// Each case changes the listeners a, b, c from inside the listener named by at; what runs in that
// raise and in the next one.
TEST_F(SignalTest, ListenersChangedDuringARaiseFollowOneRule) {
    struct Case {
        const char* what;
        std::function<void(Signal<>&, std::vector<ListenerHandle>&)> change;
        // Position of the listener that makes the change: 0 is a, 1 is b, 2 is c.
        int at;
        // What is heard in the raise with the change in it, then in the one after. Removing c from
        // b, for example, silences c in the first raise already.
        std::vector<std::string> first, second;
    };
    const auto remove = [](int which) {
        return [which](Signal<>& signal, std::vector<ListenerHandle>& handles) {
            signal.Remove(handles[which]);
        };
    };
    const Case cases[] = {
        {"a listener removes itself", remove(1), 1, {"a", "b", "c"}, {"a", "c"}},
        {"a listener removes a later one", remove(2), 1, {"a", "b"}, {"a", "b"}},
        {"a listener removes an earlier one", remove(0), 1, {"a", "b", "c"}, {"b", "c"}},
        {"a listener clears the signal", [](Signal<>& signal, auto&) { signal.Clear(); }, 0, {"a"}, {}},
        {"a listener adds one: it first hears the next raise",
         [this](Signal<>& signal, auto&) { signal.Add(Note("d"), nullptr); },
         0,
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signal<> signal;
        std::vector<ListenerHandle> handles;
        // Limits the change to the first raise. Without it, the case that adds d would add another
        // one on the second raise and the final size would be off.
        bool changed = false;
        for (const char* name : {"a", "b", "c"}) {
            const int index = static_cast<int>(handles.size());
            // index and name are copied because they belong to one pass of the loop, while the
            // listener is called after the loop. The handles are taken by reference, so the change
            // sees all three.
            handles.push_back(signal.Add(
                [&, index, name] {
                    heard.emplace_back(name);
                    if (index == c.at && !changed) {
                        changed = true;
                        c.change(signal, handles);
                    }
                },
                nullptr));
        }
        heard.clear();
        signal.Raise();
        EXPECT_EQ(heard, c.first);
        heard.clear();
        signal.Raise();
        EXPECT_EQ(heard, c.second);
        EXPECT_EQ(signal.Size(), c.second.size());
    }
}

TEST_F(SignalTest, AListenerMayRaiseItsOwnSignalAgain) {
    Signal<int> signal;
    std::vector<int> order;
    signal.Add(
        [&](int depth) {
            order.push_back(depth);
            // The depth test stops the recursion after one level. Order of events: 0, then the
            // inner raise gives 1 and 11, and then the outer raise goes on to the second listener
            // with 10.
            if (depth == 0) signal.Raise(1);
        },
        nullptr);
    signal.Add([&](int depth) { order.push_back(10 + depth); }, nullptr);
    signal.Raise(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 11, 10})) << "the inner raise runs to its end first";
}

TEST_F(SignalTest, AnOwnerFreedInsideItsOwnListenerEndsItsListenersAndNoOthers) {
    Signal<> signal;
    auto owner = std::make_unique<Object>();
    SceneObject* view = SceneObject::Create("View");
    const std::string label = std::string(40, 'x');  // held by the running listener, not by the owner
    std::string seen;
    // label is captured by copy while everything else is by reference, so the copy lives inside
    // the listener. Reading it after the owner is gone shows whether the listener itself has
    // survived.
    signal.Add(
        [&, label] {
            owner.reset();
            seen = label;  // the listener's own state outlives its owner until it returns
        },
        owner.get());
    signal.Add(Note("same owner"), owner.get());
    signal.Add(
        [&] {
            // Frees the view during the raise instead of at the frame's end, so "view again",
            // which has the same owner, must be skipped in this very raise.
            SceneObject::DestroyImmediate(view);
            heard.emplace_back("view");
        },
        view);
    signal.Add(Note("view again"), view);
    signal.Add(Note("other"), nullptr);

    signal.Raise();
    EXPECT_EQ(seen, label);
    EXPECT_EQ(heard, (std::vector<std::string>{"view", "other"}));
    EXPECT_EQ(signal.Size(), 1u);
}

TEST_F(SignalTest, AListenerThatDestroysTheSignalEndsTheRaise) {
    auto signal = std::make_unique<Signal<>>();
    signal->Add(Note("first"), nullptr);
    signal->Add(
        [&] {
            // The signal goes away while its Raise is still on the stack. The next line still uses
            // the closure's captures, so the raise has to keep the running listener alive, and
            // afterwards must not touch the signal.
            signal.reset();
            heard.emplace_back("destroyer");
        },
        nullptr);
    signal->Add(Note("after"), nullptr);
    signal->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "destroyer"}));
    EXPECT_EQ(signal, nullptr);
}

TEST_F(SignalTest, AHandleNamesOneListenerOfOneSignalOnly) {
    Signal<> first;
    Signal<> second;
    const ListenerHandle handle = first.Add(Note("first"), nullptr);
    second.Add(Note("second"), nullptr);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(first.Add(nullptr, nullptr)) << "an empty listener is refused";

    // Both signals hold one listener, added first. A handle that was merely a position would match
    // here and remove the wrong one.
    EXPECT_FALSE(second.Remove(handle)) << "another signal's handle removes nothing";
    // A default handle names no listener, so removing it reports false and changes nothing.
    EXPECT_FALSE(second.Remove({}));
    second.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});

    EXPECT_TRUE(first.Remove(handle));
    EXPECT_FALSE(first.Remove(handle)) << "removed already";
    first.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    EXPECT_EQ(first.Size(), 0u);
    EXPECT_EQ(second.Size(), 1u);
}

TEST_F(SignalTest, ArgumentsReachEveryListenerUnchanged) {
    Signal<const std::string&, int> signal;
    std::vector<std::string> got;
    for (int i = 0; i < 2; ++i)
        signal.Add([&](const std::string& text, int n) { got.push_back(text + std::to_string(n)); }, nullptr);
    // Both listeners must see the same text. If the raise moved its arguments into the first call,
    // the second could receive an emptied string.
    signal.Raise("x", 3);
    EXPECT_EQ(got, (std::vector<std::string>{"x3", "x3"}));
}

}  // namespace
