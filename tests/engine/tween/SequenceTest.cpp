/*
 * Checks how sequences place their steps on a timeline and run them. Append adds at the end, Join
 * starts together with the step before, Insert uses a fixed time and Prepend shifts everything
 * already there. Building has to be finished before the first frame plays the sequence, after
 * which additions are refused with a warning. The cases then compare the journal and the end
 * positions, also for long steps that cross many callbacks and for callbacks that kill or complete
 * the sequence they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class SequenceTest : public tween_test::TweenTest {
protected:
    // A sequence using every kind of step: tweens handing values on, a joined tween, inserted callbacks,
    // a nested looping sequence, an interval and a yoyo tween; 9.5 s long.
    SequenceHandle Everything(SceneObject* o) {
        // Three cycles of 0.5 s. Each restart rewinds the relative move, so Y ends at 30 and not
        // at 90.
        auto inner = Tween::Sequence()
                         .AppendCallback(Mark("inner start"))
                         .Append(Tween::LocalMoveY(o, 30, 0.5f).SetRelative())
                         .AppendCallback(Mark("inner end"))
                         .SetLoops(3);
        // The moves take 0 to 1 and 1 to 1.5, and the joined scale starts with the second and
        // lasts from 1 to 3. The inner sequence therefore begins at 3, not 1.5, and ends at 4.5.
        // The interval runs to 5.5, and the two-way rotation takes 4 s more, to 9.5.
        return Tween::Sequence()
            .Append(Tween::LocalMoveX(o, 100, 1))
            .Append(Tween::LocalMoveX(o, 50, 0.5f).SetRelative().OnComplete(Mark("relative done")))
            .Join(Tween::Scale(o, 2.0f, 2).SetEase(Ease::OutBack))
            .InsertCallback(0.25f, Mark("0.25"))
            .InsertCallback(1.2f, Mark("1.2"))
            .Append(inner)
            .AppendInterval(1)
            .AppendCallback(Mark("end"))
            .Append(Tween::LocalRotate(o, {0, 0, 180}, 2)
                        .SetLoops(2, LoopType::Yoyo)
                        .OnComplete(Mark("yoyo done")))
            .OnComplete(Mark("complete"));
    }
};

TEST_F(SequenceTest, StepsRunAtTheirPlaceOnTheTimeline) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    auto sequence = Tween::Sequence()
                        .Append(Tween::LocalMoveX(a, 100, 0.5f).OnComplete(Note("A")))
                        .Join(Tween::LocalMoveX(b, 100, 0.25f).OnComplete(Note("B")))
                        .AppendInterval(0.25f)
                        .AppendCallback(Note("callback"))
                        .InsertCallback(0.1f, Note("inserted"))
                        .Append(Tween::LocalMoveX(c, 100, 0.5f).OnComplete(Note("C")))
                        .PrependInterval(0.5f)
                        .OnComplete(Note("sequence"));
    // The half second put in front moves every step, the inserted callback too: from 0.1 to 0.6 s,
    // which is frame 36. The third move runs from 1.25 to 1.75 s.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.75);
    Frames(29);
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(X(b), 0);
    Frames(45);
    // 74 frames are done, one short of the third move's start at frame 75.
    EXPECT_EQ(X(c), 0);
    Frames(61);
    EXPECT_EQ(journal, (Journal{"inserted@36", "B@45", "A@60", "callback@75", "C@105", "sequence@105"}));
    EXPECT_EQ(X(c), 100);
    EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, OneLongStepEndsWhereManyShortOnesDoAndFiresTheSameCallbacksInOrder) {
    const Journal expected = {"0.25",      "1.2",         "relative done", "inner start",
                              "inner end", "inner start", "inner end",     "inner start",
                              "inner end", "end",         "yoyo done",     "complete"};
    auto* big = Make("Big");
    Everything(big);
    // A single step longer than the whole 9.5 s has to run every callback in timeline order.
    Frames(1, 10.0);
    EXPECT_EQ(journal, expected);

    journal.clear();
    // A second object is used because the moves start from the current position; it begins at the
    // origin as the first one did.
    auto* small = Make("Small");
    Everything(small);
    // 600 frames make the same 10 s.
    Frames(600, 1.0 / 60);
    EXPECT_EQ(journal, expected);

    for (auto* o : {big, small}) {
        SCOPED_TRACE(o->Name());
        EXPECT_EQ(o->GetTransform().LocalPosition(), (Vec3{150, 30, 0}));
        EXPECT_EQ(o->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
        // The yoyo rotation has returned to its start.
        EXPECT_EQ(o->GetTransform().LocalEulerAngles(), (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(TweenService::Instance().ActiveCount(), 0u);
}

TEST_F(SequenceTest, ASequenceIsBuiltBeforeItPlaysAndHoldsEachTweenOnce) {
    auto* a = Make("A");
    auto playing = Tween::LocalMoveX(a, 100, 1);
    auto sequence = Tween::Sequence().Append(Tween::LocalMoveY(a, 1, 1));
    Frames(1);
    // The frame before has started the sequence, so both the tween and the interval are refused
    // and the length stays at 1 s.
    sequence.Append(Tween::LocalMoveY(a, 2, 1)).AppendInterval(3);
    EXPECT_TRUE(Log().Contains(
        LogLevel::Warning, "Sequence.Append: the tween has started playing or is in a sequence; ignored"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);

    // Cleared so that the exact list below holds only the refusals that follow.
    Log().Clear();
    auto fresh = Tween::Sequence();
    // Each refused call still returns the sequence, so the chain goes on.
    fresh.Append(playing).Append(fresh);
    auto once = Tween::LocalMoveY(a, 1, 1);
    fresh.Append(once);
    Tween::Sequence().Append(once);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (Journal{"Sequence.Append: the tween has already started playing; ignored",
                       "Sequence.Append: a sequence cannot hold itself; ignored",
                       "Sequence.Append: the tween is already in a sequence; ignored"}));
    EXPECT_TRUE(once.IsNested());
    once.Kill();
    EXPECT_TRUE(once.IsActive()) << "a nested tween ends with its sequence";
    Frames(59);
    EXPECT_EQ(X(a), 100) << "the refused tween plays on by itself";
}

TEST_F(SequenceTest, ACallbackMayKillItsSequenceAndNothingAfterItRuns) {
    auto* a = Make("A");
    // Declared before it is built, so that the callback can capture it by reference. The callback
    // runs only when a frame is stepped, by which time the handle has been assigned.
    SequenceHandle sequence;
    sequence = Tween::Sequence()
                   .AppendCallback(Mark("first"))
                   .AppendInterval(0.5f)
                   .AppendCallback([&] {
                       journal.push_back("kill");
                       sequence.Kill();
                   })
                   .AppendCallback(Mark("after"))
                   .Append(Tween::LocalMoveX(a, 100, 1))
                   .OnComplete(Mark("complete"))
                   .OnKill(Mark("on kill"));
    Frames(1, 10.0);
    // A kill from inside stops the rest of the same ten-second step. The kill callback runs, the
    // completion does not.
    EXPECT_EQ(journal, (Journal{"first", "kill", "on kill"}));
    EXPECT_EQ(X(a), 0);
}

TEST_F(SequenceTest, ACallbackMayCompleteItsSequenceWhichRunsTheRestAtOnce) {
    auto* a = Make("A");
    SequenceHandle sequence;
    sequence = Tween::Sequence()
                   .AppendInterval(0.1f)
                   .AppendCallback([&] {
                       journal.push_back("asked");
                       sequence.Complete();
                   })
                   .Append(Tween::LocalMoveX(a, 100, 5))
                   .AppendCallback(Note("later"))
                   .OnComplete(Note("complete"));
    Frames(6);
    // The five-second move is finished within frame 6, and the callback that asked for completion
    // is not run again.
    EXPECT_EQ(journal, (Journal{"asked", "later@6", "complete@6"}));
    EXPECT_EQ(X(a), 100);
}

TEST_F(SequenceTest, AnEmptySequenceOrOneOfCallbacksOnlyEndsInItsFirstFrame) {
    auto empty = Tween::Sequence().OnComplete(Note("empty"));
    Tween::Sequence()
        .InsertCallback(0, Note("zero"))
        .AppendCallback(Note("also zero"))
        .OnComplete(Note("done"));
    Frames(1);
    // Even a length of zero ends in the first frame and not while being built, which leaves time
    // to add callbacks. Steps at the same time run in the order they were added.
    EXPECT_EQ(journal, (Journal{"empty@1", "zero@1", "also zero@1", "done@1"}));
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace engine
