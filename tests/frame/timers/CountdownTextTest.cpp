#include "frame/timers/CountdownText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "frame/util/TimeUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component owning a countdown, as a view does.
class Holder : public engine::Component {
public:
    Pim::CountdownText countdown{*this};
};

// A countdown over seconds the test keeps, on a text of its own, counting how often it ended.
class CountdownTextTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        object = engine::SceneObject::Create("Countdown");
        holder = object->AddComponent<Holder>();
        label = object->AddComponent<engine::Text>();
        label->SetText("idle");
    }

    void Start() {
        holder->countdown.Start(
            label, [this] { return left; }, [this] { ++ended; });
    }

    static std::string Clock(int seconds) { return Pim::TimeUtils::ParseSecond(seconds, false); }

    engine::SceneObject* object = nullptr;
    Holder* holder = nullptr;
    engine::Text* label = nullptr;
    int left = 0;
    int ended = 0;
};

// The label shows the source once a second, at the start and on each whole second after it,
// whatever the frame length, and the end is reported once, on the first tick that finds none left.
TEST_F(CountdownTextTest, TheLabelShowsTheSecondsLeftEachSecondAndTheEndIsReportedOnce) {
    // Frame lengths the clock adds up exactly, so a second ends on a frame.
    for (const double frame : {1.0 / 64, 0.125, 0.5, 1.0}) {
        SCOPED_TRACE(frame);
        const int perSecond = static_cast<int>(1 / frame);
        left = 3;
        ended = 0;
        Start();
        EXPECT_EQ(label->GetText(), Clock(3)) << "shown at once";
        EXPECT_TRUE(holder->countdown.Running());
        left = 2;
        Frames(perSecond - 1, frame);
        EXPECT_EQ(label->GetText(), Clock(3)) << "ticked before its second";
        Frames(1, frame);
        EXPECT_EQ(label->GetText(), Clock(2));
        left = 0;
        Frames(perSecond - 1, frame);
        EXPECT_EQ(ended, 0);
        Frames(1, frame);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(holder->countdown.Running());
        EXPECT_EQ(label->GetText(), Clock(2)) << "the last shown time stays";
        Frames(3 * perSecond, frame);
        EXPECT_EQ(ended, 1) << "reported again";
    }
}

TEST_F(CountdownTextTest, ASourceWithNothingLeftEndsAtOnceAndTheEndMayStartItAgain) {
    std::vector<int> shown;
    int restarts = 0;
    left = 0;
    holder->countdown.Start(
        label, [this] { return left; },
        [&] {
            ++restarts;
            left = 2;
            holder->countdown.Start(
                label, [this] { return left--; }, [this] { ++ended; });
        });
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(holder->countdown.Running()) << "the countdown started by the end is kept";
    EXPECT_EQ(label->GetText(), Clock(2));
    Seconds(1.01);
    EXPECT_EQ(label->GetText(), Clock(1));
    Seconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(holder->countdown.Running());
}

TEST_F(CountdownTextTest, StopAndANewStartEndTheOldCountdownWithoutItsCallback) {
    left = 5;
    Start();
    holder->countdown.Stop();
    EXPECT_FALSE(holder->countdown.Running());
    left = 0;
    Seconds(3);
    EXPECT_EQ(ended, 0) << "a stopped countdown reported its end";

    left = 5;
    int firstEnded = 0;
    holder->countdown.Start(
        label, [this] { return left; }, [&] { ++firstEnded; });
    Start();
    left = 0;
    Seconds(1.5);
    EXPECT_EQ(firstEnded, 0) << "the replaced countdown still ran";
    EXPECT_EQ(ended, 1);
}

// The countdown belongs to its component: once that is gone nothing runs, not even the end.
TEST_F(CountdownTextTest, TheCountdownEndsWithItsOwner) {
    left = 5;
    Start();
    engine::SceneObject::Destroy(holder);
    Frames(1);
    left = 0;
    Seconds(3);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(label->GetText(), Clock(5));
}

}  // namespace
