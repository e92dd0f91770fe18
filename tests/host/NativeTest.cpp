/*
 * Checks how the host's messages reach the Native component and what they do to pending
 * advertisement callbacks, the interstitial cooling and the timers. A test makes a receiver,
 * registers lambdas that count or record calls, posts messages and steps frames or seconds before
 * it looks at the counts. A message only takes effect in a later frame, so a check made straight
 * after posting sees the old state. The receiver, its cooling and the preference store share
 * state, so the order of making, storing and waiting decides the result.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/SceneObject.h"
#include "frame/timers/TimerManager.h"
#include "host/HostMessages.h"
#include "host/Native.h"
#include "host/NativePlatform.h"
#include "host/OnlineTime.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Pim::Native;

namespace {

class NativeTest : public testing_support::ModuleTest {
protected:
    // The object's name is the address messages are posted to. The scene object holds the
    // component, so the returned pointer is borrowed.
    static Native* MakeReceiver(const std::string& name = "Native") {
        return engine::SceneObject::Create(name)->AddComponent<Native>();
    }
    // Post only queues the message; the single frame after it is what hands it to the receiver.
    static void Deliver(const std::string& message, const std::string& receiver = "Native") {
        Pim::HostMessages::Post(receiver, message, "");
        Frames(1);
    }
};

TEST_F(NativeTest, AVideoRewardRunsOnceHoweverOftenTheHostSaysSo) {
    Native* receiver = MakeReceiver();
    int rewards = 0;
    // The first message uses up the registration, so the second finds nothing pending.
    receiver->registerVideoCallback([&] { ++rewards; });
    Deliver("VideoComplete");
    Deliver("VideoComplete");
    EXPECT_EQ(rewards, 1);
}

TEST_F(NativeTest, AFailedVideoRunsItsFailureOnceAndNeverTheReward) {
    Native* receiver = MakeReceiver();
    int rewards = 0;
    int failures = 0;
    // One request holds a reward and a failure together, and whichever message comes first clears
    // both. VideoFailed therefore leaves nothing for the two messages after it.
    receiver->registerVideoCallback([&] { ++rewards; }, [&] { ++failures; });
    Deliver("VideoFailed");
    Deliver("VideoComplete");
    Deliver("VideoFailed");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);

    // A completed video drops its failure, and a request without one fails silently.
    receiver->registerVideoCallback([&] { ++rewards; }, [&] { ++failures; });
    Deliver("VideoComplete");
    Deliver("VideoFailed");
    // With no failure callback, VideoFailed still has to drop the reward. Otherwise the
    // VideoComplete that follows would raise rewards to 2.
    receiver->registerVideoCallback([&] { ++rewards; });
    Deliver("VideoFailed");
    Deliver("VideoComplete");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(NativeTest, ARewardThatAsksForAnotherVideoKeepsTheNewRequestPending) {
    Native* receiver = MakeReceiver();
    int second = 0;
    // The outer reward registers the inner one while it is running. The receiver must let go of
    // the old callback before calling it, since clearing afterwards would wipe out the new request
    // and second would stay 0.
    receiver->registerVideoCallback([&] { receiver->registerVideoCallback([&] { ++second; }); });
    Deliver("VideoComplete");
    EXPECT_EQ(second, 0);
    Deliver("VideoComplete");
    EXPECT_EQ(second, 1);
}

TEST_F(NativeTest, AnInterstitialClosingWithNothingPendingStillStartsACooling) {
    Native* receiver = MakeReceiver();
    EXPECT_EQ(receiver->interstitialCoolingTime, 60) << "a first start of the installation";
    Seconds(61);
    EXPECT_TRUE(receiver->canShowInterstitial());
    Deliver("InterstitialComplete");
    EXPECT_FALSE(receiver->canShowInterstitial());
    // The cooling is counted from the close: 61 + 40 = 101, so 39 seconds later showing is still
    // refused and one second more allows it.
    EXPECT_EQ(receiver->lastInterstitialTime, 61);
    EXPECT_EQ(receiver->interstitialCoolingTime, 40)
        << "the first finished interstitial ends the long cooling";
    Seconds(39);
    EXPECT_FALSE(receiver->canShowInterstitial());
    Seconds(1);
    EXPECT_TRUE(receiver->canShowInterstitial());
}

TEST_F(NativeTest, ARewardArrivingAfterItsViewClosedTouchesNothingOfTheView) {
    MakeReceiver();
    struct View : engine::Component {
        int shown = 0;
    };
    auto* view = engine::SceneObject::Create("View")->AddComponent<View>();
    double credited = 0;
    const double amount = 1.25;
    // The money is credited by the callback itself and only the view's part is wrapped in
    // WhileAlive, so a dead view suppresses the display but not the credit. The amount is captured
    // by value.
    Pim::Native::instance->registerVideoCallback(
        [&credited, amount, ui = Pim::WhileAlive(*view, [view] { ++view->shown; })] {
            credited += amount;
            ui();
        });
    engine::SceneObject::Destroy(&view->Owner());
    // This frame lets the destruction finish before the message is posted; the view pointer must
    // not be used from here on.
    Frames(1);
    Deliver("VideoComplete");
    Deliver("VideoComplete");
    EXPECT_EQ(credited, 1.25) << "credited once, the view long gone";
}

TEST_F(NativeTest, ALaterStartOfTheInstallationCoolsForty) {
    // The key has to be stored before the receiver is made, because the receiver picks its cooling
    // from it at the start.
    engine::PreferenceStore::Instance().SetInt(Native::NEW_USER_KEY, 60);
    Native* receiver = MakeReceiver();
    EXPECT_EQ(receiver->interstitialCoolingTime, 40);
    Seconds(39);
    EXPECT_FALSE(receiver->canShowInterstitial());
    Seconds(1);
    EXPECT_TRUE(receiver->canShowInterstitial());
}

TEST_F(NativeTest, TheFirstStartWritesNewUserAndTheOnlineTimeCanComeFromTheMonitor) {
    Native* receiver = MakeReceiver();
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(Native::NEW_USER_KEY, 0), 60);
    float online = 0;
    // The lambda reads the local by reference, so assigning online moves the clock without
    // stepping frames: 59.5 is short of the 60 second cooling, and exactly 60 is enough.
    Pim::OnlineTime::Install([&] { return online; });
    online = 59.5f;
    EXPECT_FALSE(receiver->canShowInterstitial());
    online = 60;
    EXPECT_TRUE(receiver->canShowInterstitial());
}

TEST_F(NativeTest, OnlyTheFirstReceiverActsAndItDrivesTheTimerManager) {
    Native* first = MakeReceiver();
    Native* second = MakeReceiver("Native2");
    EXPECT_EQ(Native::instance.Get(), first);
    int ticks = 0;
    Pim::TimerManager::Instance().CallActionDelta([&] { ++ticks; }, 0.5f, 0, 0, first);
    Pim::TimerManager::Instance().CallActionDelay([&] { ++ticks; }, 0.5f, 0, 0, first);
    // Firing at 0.5 and 1.0 seconds gives two ticks for each of the two calls, 4 in all. The extra
    // hundredth carries the run past the second firing.
    Seconds(1.01);
    EXPECT_EQ(ticks, 4) << "each table fires twice a second, driven once a frame, not twice";
    int rewards = 0;
    second->registerVideoCallback([&] { ++rewards; });
    Deliver("VideoComplete", "Native2");
    EXPECT_EQ(rewards, 0);
}

TEST_F(NativeTest, AMessageNobodyKnowsIsAWarningAndNothingMore) {
    MakeReceiver();
    Deliver("Dance");
    Deliver("VideoComplete", "Elsewhere");
    // Comparing the whole list also proves that neither message caused a further warning.
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"Host message \"Dance\" is unknown to \"Native\"",
                                  "Host message \"VideoComplete\" to an unknown receiver \"Elsewhere\""}));
}

TEST_F(NativeTest, AMessageIsDeliveredAtTheStartOfTheNextFrameInTheOrderPosted) {
    Native* receiver = MakeReceiver();
    std::vector<std::string> order;
    receiver->registerVideoCallback([&] { order.push_back("video"); });
    receiver->registerInterstitialCallback([&] { order.push_back("interstitial"); });
    // The interstitial is posted first but registered second, so the expected order can only come
    // from posting. A null payload and an empty one are both accepted.
    PimHostSendMessage("Native", "InterstitialComplete", nullptr);
    PimHostSendMessage("Native", "VideoComplete", "");
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"interstitial", "video"}));
}

}  // namespace
