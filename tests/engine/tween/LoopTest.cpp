/*
 * Checks how tweens and sequences repeat, by restarting or by running back and forth, and where
 * they stand when they end. One object is moved with linear easing, so its position tells which
 * cycle the tween is in and how far along. Several cases cross many cycles in one long step and
 * others take short frames, since callbacks and end positions must not depend on the frame length.
 * Endless loops get cases of their own: completing them, nesting them and limiting the work of one
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class LoopTest : public tween_test::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        TweenService::Instance().SetDefaultEase(Ease::Linear);
        object = Make("Object");
    }

    // X of the object after each further half second, up to the given count of samples.
    std::vector<float> SampleHalfSeconds(int count) {
        // Each sample follows 30 more frames. Rounding to three decimals removes float noise, so
        // that whole vectors can be compared with ==.
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            Frames(30);
            xs.push_back(std::round(X(object) * 1000) / 1000);
        }
        return xs;
    }

    SceneObject* object = nullptr;
};

// A moment on the border of two cycles belongs to the next one, so a restarting loop reads 0 after
// one second and 100 only at its very end. With yoyo an even count ends at 0 and an odd one at
// 100.
struct LoopCase {
    int loops;
    LoopType type;
    std::vector<float> xs;  // every half second
    int completeFrame;
};

TEST_F(LoopTest, CountedLoopsRestartOrReturnAndEndOnTheLastCycle) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, {50, 0, 50, 0, 50, 100, 100}, 180},
        {2, LoopType::Yoyo, {50, 100, 50, 0, 0}, 120},
        {3, LoopType::Yoyo, {50, 100, 50, 0, 50, 100, 100}, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        journal.clear();
        // A move starts from where the object stands, and the case before may have left it at 100.
        object->GetTransform().SetLocalPosition({});
        // The frame count runs on from case to case, so completion is measured from here.
        const long long start = Time::FrameCount();
        const TweenHandle tween = Tween::LocalMoveX(object, 100, 1).SetLoops(c.loops, c.type).OnComplete([&] {
            journal.push_back(std::to_string(Time::FrameCount() - start));
        });
        // The duration covers all the loops, three seconds for three cycles of one.
        EXPECT_DOUBLE_EQ(tween.Duration(), c.loops);
        EXPECT_EQ(SampleHalfSeconds(static_cast<int>(c.xs.size())), c.xs);
        EXPECT_EQ(journal, Journal{std::to_string(c.completeFrame)});
        EXPECT_FALSE(tween);
    }
}

TEST_F(LoopTest, EndlessLoopsRunUntilKilledOrCompleted) {
    const TweenHandle tween =
        Tween::LocalMoveX(object, 100, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("done"));
    EXPECT_EQ(tween.Duration(), std::numeric_limits<double>::infinity());
    // After 1000 whole cycles the next one is even and runs forward, so the remaining 0.25 s gives
    // 25.
    Frames(1, 1000.25);
    EXPECT_NEAR(X(object), 25, 1e-3f);
    Frames(60);  // 1001.25 s: an odd cycle, on its way back
    EXPECT_NEAR(X(object), 75, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    // With no last cycle to jump to, completing finishes the current one.
    tween.Complete();
    EXPECT_EQ(X(object), 0) << "the backward cycle it was in ends at the start";
    EXPECT_EQ(journal, Journal{"done@61"});
    EXPECT_FALSE(tween);
}

TEST_F(LoopTest, ARestartingSequenceReplaysItsCallbacksAndRewindsItsTweens) {
    const auto build = [&] {
        return Tween::Sequence()
            .InsertCallback(0, Mark("start"))
            .Append(Tween::LocalMoveX(object, 100, 1))
            .Append(Tween::LocalMoveY(object, 50, 1))
            .AppendCallback(Mark("end"))
            .SetLoops(3)
            .OnComplete(Mark("complete"));
    };
    const Journal expected = {"start", "end", "start", "end", "start", "end", "complete"};
    build();
    // One cycle lasts 2 s, so this step covers the first whole cycle and a quarter of the second:
    // both callbacks, then "start" again.
    Frames(1, 2.5);
    EXPECT_EQ(journal, (Journal{"start", "end", "start"}));
    EXPECT_NEAR(X(object), 50, 1e-3f) << "rewound to the start of the cycle, then half way";
    EXPECT_EQ(Y(object), 0);
    Frames(1, 10);
    EXPECT_EQ(journal, expected);

    journal.clear();
    // Without this the second run would start from the first one's end, and its moves would have
    // no distance to cover.
    object->GetTransform().SetLocalPosition({});
    build();
    Frames(400);
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Vec3{100, 50, 0}));
}

TEST_F(LoopTest, AYoyoSequencePlaysItsStepsBackwardsInReverseOrder) {
    // Both cycles together last 4 s, so the 5 s run below finishes for a short frame, for one that
    // straddles the steps and for one longer than the whole.
    for (const double frame : {1.0 / 60, 0.7, 5.0}) {
        SCOPED_TRACE(frame);
        journal.clear();
        object->GetTransform().SetLocalPosition({});
        Tween::Sequence()
            .Append(Tween::LocalMoveX(object, 100, 1))
            .AppendCallback(Mark("between"))
            .Append(Tween::LocalMoveY(object, 100, 1))
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete(Mark("complete"));
        Seconds(3.0, frame);
        if (frame < 0.1) {
            // 3 s: the backward cycle has undone the second step and not yet the first.
            EXPECT_NEAR(X(object), 100, 1e-3f);
            EXPECT_NEAR(Y(object), 0, 0.5f);
        }
        Seconds(2.0, frame);
        EXPECT_EQ(object->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
        // The callback runs once in each direction; on the way back it comes after the Y move is
        // undone and before the X move is.
        EXPECT_EQ(journal, (Journal{"between", "between", "complete"}));
    }
}

TEST_F(LoopTest, AnEndlessTweenInsideASequencePlaysOnce) {
    auto sequence =
        Tween::Sequence().Append(Tween::LocalMoveX(object, 100, 1).SetLoops(-1)).OnComplete(Note("done"));
    EXPECT_TRUE(
        Log().Contains(LogLevel::Warning, "Sequence.Append: an endless loop inside a sequence plays once"));
    // Counted once, the endless tween has a finite length; otherwise the steps after it would have
    // no place on the timeline.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    Frames(60);
    EXPECT_EQ(journal, Journal{"done@60"});
}

TEST_F(LoopTest, AHugeStepOverATinyLoopOfASequenceIsCutShortWithAWarning) {
    int calls = 0;
    const TweenHandle sequence =
        Tween::Sequence().AppendInterval(0.001f).AppendCallback([&] { ++calls; }).SetLoops(-1);
    // About 100000 cycles of 0.001 s. The extra 0.0005 s stops in the middle of a cycle, so the
    // next step of 0.001 s crosses exactly one callback.
    Frames(1, 100.0005);
    EXPECT_TRUE(
        Log().Contains(LogLevel::Warning, "Tween: more than 10000 loops in one step; the rest are skipped"));
    EXPECT_EQ(calls, 10000);
    Frames(1, 0.001);
    EXPECT_EQ(calls, 10001) << "the skipped loops leave it on the cycle its time is in";
    EXPECT_TRUE(sequence.IsPlaying());
}

}  // namespace
}  // namespace engine
