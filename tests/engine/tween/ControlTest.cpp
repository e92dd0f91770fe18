/*
 * Checks how running tweens are paused, found, completed and killed from outside, and what becomes
 * of them when the object they animate goes away. The cases start tweens on scene objects, step
 * frames, then compare positions, the service's count of active tweens and the fixture's journal
 * of callbacks. Two kinds of ending are kept apart: a kill or a completion runs the tween's
 * callbacks, while a lost target or a reset of the services runs none. After either, the handle
 * reads as false and calls on it change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Adds nothing to Graphic; it gives the tests a component whose alpha can be faded and which can
// be destroyed apart from its object.
class Swatch : public Graphic {};

class ControlTest : public tween_test::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // Linear makes expected values plain proportions of the time: 15 frames of a one-second
        // move to 100 give 25, where the service's own default, OutQuad, would give 43.75.
        TweenService::Instance().SetDefaultEase(Ease::Linear);
        a = Make("A");
        b = Make("B");
    }

    // The fixture never deletes these. Once a test has destroyed one, the pointer must not be read
    // again, so such tests look only at counters, handles and the service.
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
};

TEST_F(ControlTest, APausedTweenHoldsAndResumesWithoutCountingThePause) {
    const TweenHandle tween = Tween::LocalMoveX(a, 100, 1);
    Frames(15);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Frames(100);
    // 15 frames of 60 had run before the pause, and the 100 paused ones add nothing. Without that
    // the move would long be over.
    EXPECT_NEAR(X(a), 25, 1e-3f);
    tween.Play();
    Frames(15);
    EXPECT_NEAR(X(a), 50, 1e-3f);
    Frames(30);
    EXPECT_EQ(X(a), 100);
}

TEST_F(ControlTest, TweensAreFoundByNumberNameOrTarget) {
    auto& service = TweenService::Instance();
    auto* swatch = b->AddComponent<Swatch>();
    const TweenHandle byNumber = Tween::LocalMoveX(a, 100, 1).SetId(7).OnKill(Note("number killed"));
    const TweenHandle byName = Tween::LocalMoveY(a, 100, 1).SetId("mask");
    const TweenHandle onObject = Tween::Scale(b, 2.0f, 1);
    const TweenHandle onGraphic = Tween::Fade(swatch, 0, 1);
    const TweenHandle inSequence = Tween::Sequence().Append(Tween::LocalRotate(b, {0, 0, 90}, 1));
    Frames(6);
    // Five, not six: the rotation nested in the sequence is not counted apart from it.
    EXPECT_EQ(service.ActiveCount(), 5u);

    EXPECT_EQ(service.PauseById("mask"), 1);
    EXPECT_EQ(service.PauseTarget(b), 2) << "the object's own tween and the sequence holding one on it";
    Frames(6);
    // Twelve frames have passed, but what was paused after six still shows a tenth of its way: 10
    // and 1.1. The fade was not paused and reached 1 - 12/60 = 0.8.
    EXPECT_NEAR(Y(a), 10, 1e-3f);
    EXPECT_NEAR(b->GetTransform().LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(swatch->GetAlpha(), 0.8f, 1e-4f) << "the graphic's tween is bound to the component";
    EXPECT_EQ(service.PlayById("mask"), 1);
    EXPECT_EQ(service.PlayTarget(b), 2);

    EXPECT_EQ(service.KillById(7), 1);
    EXPECT_EQ(journal, Journal{"number killed@12"});
    EXPECT_FALSE(byNumber);
    // An id that matches nothing, or whose tween is already gone, gives a count of 0 and is no
    // error.
    EXPECT_EQ(service.KillById("nothing"), 0);
    EXPECT_EQ(service.KillById(7), 0);
    EXPECT_EQ(service.KillTarget(b), 2);
    EXPECT_FALSE(onObject);
    EXPECT_FALSE(inSequence);
    EXPECT_TRUE(onGraphic);
    EXPECT_TRUE(service.IsTweening(swatch));
    EXPECT_EQ(service.KillTarget(swatch, true), 1);
    EXPECT_EQ(swatch->GetAlpha(), 0) << "killed after completing";
    EXPECT_EQ(service.CompleteById("mask"), 1);
    EXPECT_EQ(Y(a), 100);
    EXPECT_FALSE(byName);
    EXPECT_EQ(service.ActiveCount(), 0u);
    EXPECT_FALSE(service.IsTweening(a));
    // Killed at frame 12 without completing, the move stopped at about 20 of 100.
    const float x = X(a);
    Frames(60);
    EXPECT_EQ(X(a), x) << "killed tweens stay where they were";
}

TEST_F(ControlTest, CompleteRunsTheRestOfASequenceInOrderAndKillWithCompleteToo) {
    const auto build = [&](const char* tag) {
        return Tween::Sequence()
            .Append(Tween::LocalMoveX(a, 100, 1))
            .AppendCallback(Mark(std::string(tag) + " middle"))
            .Append(Tween::LocalMoveY(a, 100, 1))
            .OnComplete(Mark(std::string(tag) + " complete"))
            .OnKill(Mark(std::string(tag) + " kill"));
    };
    auto first = build("first");
    Frames(3);
    // Called 0.05 s into a two-second sequence, this must still run the skipped steps in timeline
    // order, so the middle callback comes before the completion and the kill.
    first.Complete();
    EXPECT_EQ(a->GetTransform().LocalPosition(), (Vec3{100, 100, 0}));
    auto second = build("second");
    Frames(3);
    second.Kill(true);
    // The second kill meets a handle that is already gone; the journal proves that no callback
    // runs twice.
    second.Kill(true);
    EXPECT_EQ(journal, (Journal{"first middle", "first complete", "first kill", "second middle",
                                "second complete", "second kill"}));
}

TEST_F(ControlTest, ATweenEndsSilentlyWithTheObjectItAnimates) {
    int updates = 0;
    const TweenHandle tween = Tween::LocalMoveX(a, 100, 1)
                                  .OnUpdate([&] { ++updates; })
                                  .OnComplete(Note("complete"))
                                  .OnKill(Note("kill"));
    Frames(10);
    SceneObject::Destroy(a);
    Frames(1);  // the object goes at the end of this frame
    // Destroy is deferred, so the tween gets one more update in the frame that removes its object:
    // 10 + 1.
    EXPECT_EQ(updates, 11);
    Frames(100);
    EXPECT_EQ(updates, 11);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tween);
    EXPECT_EQ(TweenService::Instance().ActiveCount(), 0u);
}

TEST_F(ControlTest, ASequenceEndsSilentlyWhenANestedTweensTargetGoes) {
    auto* swatch = b->AddComponent<Swatch>();
    const TweenHandle sequence = Tween::Sequence()
                                     .Append(Tween::LocalMoveX(a, 100, 1))
                                     .Append(Tween::Fade(swatch, 0, 1))
                                     .AppendCallback(Note("landed"))
                                     .OnComplete(Note("complete"))
                                     .OnKill(Note("kill"));
    Frames(30);
    // The fade has not started yet at half a second, but its target is still one the whole
    // sequence depends on, so the running move of the other object stops too.
    SceneObject::Destroy(swatch);
    Frames(100);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(sequence);
    EXPECT_NEAR(X(a), 100 * 31.0f / 60, 1e-3f) << "the living object is left where the last frame put it";
}

TEST_F(ControlTest, AnObjectDestroyedByACallbackInTheMiddleOfALongStepStopsTheRest) {
    int updates = 0;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(a, 100, 1))
        .AppendCallback([&] {
            journal.push_back("destroy");
            // Destroys at once, in the middle of the single ten-second step below. The rest of
            // that step must notice it before touching the second move, which would write to a
            // dead object.
            SceneObject::DestroyImmediate(a);
        })
        .Append(Tween::LocalMoveY(a, 100, 1).OnUpdate([&] { ++updates; }))
        .AppendCallback(Mark("after"))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    Frames(1, 10.0);
    EXPECT_EQ(journal, Journal{"destroy"});
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(TweenService::Instance().ActiveCount(), 0u);
}

TEST_F(ControlTest, ATargetSetOnAGetterTweenBindsItToThatObject) {
    float value = 0;
    // A tween made of a getter and a setter names no object by itself; SetTarget is what ties its
    // life to b. It ends after frame 31, leaving the value at 31/60.
    const TweenHandle tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                                  .SetTarget(b)
                                  .OnComplete(Note("done"));
    Frames(30);
    SceneObject::Destroy(b);
    Frames(60);
    EXPECT_NEAR(value, 31.0f / 60, 1e-4f);
    EXPECT_FALSE(tween);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ControlTest, AServicesResetKillsEverythingWithoutCallbacks) {
    const TweenHandle tween = Tween::LocalMoveX(a, 100, 1).OnKill(Note("kill")).OnComplete(Note("complete"));
    const TweenHandle sequence = Tween::Sequence().AppendInterval(1).OnKill(Note("sequence kill"));
    // Moves the default away from OutQuad so that the check after the reset shows it being
    // restored.
    TweenService::Instance().SetDefaultEase(Ease::InBack);
    Frames(5);
    Services::ResetAll();
    EXPECT_FALSE(tween);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(TweenService::Instance().ActiveCount(), 0u);
    EXPECT_EQ(TweenService::Instance().DefaultEase(), Ease::OutQuad);
    Frames(100);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ControlTest, CallsOnAGoneHandleDoNothing) {
    TweenHandle empty;
    empty.Pause();
    empty.Play();
    empty.Kill(true);
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0);
    // A duration of zero ends the tween in its first frame, which leaves a handle that once was
    // valid, unlike the empty one above.
    TweenHandle done = Tween::LocalMoveX(a, 1, 0);
    Frames(1);
    // The chain must survive a gone tween: SetEase warns and still returns something OnComplete
    // can be called on, and that callback is dropped as well.
    done.SetEase(Ease::OutBack).OnComplete(Note("late"));
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Tween.SetEase: the tween is gone; ignored"));
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
