/*
 * Checks tweens of single values by running the engine frame by frame and comparing positions,
 * colours and callbacks with figures worked out by hand. The fixture makes a child under an offset
 * parent, with a graphic and a canvas group on it, and Frames(n) then moves time on. A frame lasts
 * a sixtieth of a second, so 30 of them are half of a one-second tween. Callbacks made by Note
 * write their name and the frame number into the journal, which shows both order and timing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using tween_test::TweenTest;

class Swatch : public Graphic {};

class ValueTweenTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // With linear easing half of the time is half of the way, which the expected midpoints
        // rely on.
        TweenService::Instance().SetDefaultEase(Ease::Linear);
        parent = Make("Parent");
        // The offset keeps local and world positions apart: local (0, 0) is world (10, 20), so
        // LocalMoveX to 100 passes 50 while MoveX to 110 passes 60.
        parent->GetTransform().SetLocalPosition({10, 20, 0});
        object = Make("Object", parent);
        swatch = object->AddComponent<Swatch>();
        group = object->AddComponent<CanvasGroup>();
    }

    SceneObject* parent = nullptr;
    SceneObject* object = nullptr;
    Swatch* swatch = nullptr;
    CanvasGroup* group = nullptr;
    float field = 2;
    int counter = 0;
};

// One row of the table: start makes the tween and probe reads back the number it should change.
// Both get the same five targets and use just those they need.
struct KindCase {
    const char* name;
    std::function<TweenHandle(SceneObject*, Swatch*, CanvasGroup*, float*, int*)> start;
    std::function<float(SceneObject*, Swatch*, CanvasGroup*, float*, int*)> probe;
    float halfway;
    float end;
};

TEST_F(ValueTweenTest, EveryKindMovesItsOwnValueFromWhereItWasToTheEnd) {
    const Transform& t = object->GetTransform();
    const std::vector<KindCase> cases = {
        {"LocalMove",
         [](auto* o, auto*, auto*, auto*, auto*) {
             return Tween::LocalMove(o, {0, 100, 0}, 1);
         },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalPosition().y; }, 50, 100},
        {"Move",
         [](auto* o, auto*, auto*, auto*, auto*) {
             return Tween::Move(o, {0, 120, 0}, 1);
         },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.Position().y; }, 70, 120},
        {"LocalMoveX", [](auto* o, auto*, auto*, auto*, auto*) { return Tween::LocalMoveX(o, 100, 1); },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalPosition().x; }, 50, 100},
        {"LocalMoveY", [](auto* o, auto*, auto*, auto*, auto*) { return Tween::LocalMoveY(o, -100, 1); },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalPosition().y; }, -50, -100},
        {"MoveX", [](auto* o, auto*, auto*, auto*, auto*) { return Tween::MoveX(o, 110, 1); },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.Position().x; }, 60, 110},
        {"MoveY", [](auto* o, auto*, auto*, auto*, auto*) { return Tween::MoveY(o, 220, 1); },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.Position().y; }, 120, 220},
        {"Scale",
         [](auto* o, auto*, auto*, auto*, auto*) {
             return Tween::Scale(o, Vec3{1, 3, 1}, 1);
         },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalScale().y; }, 2, 3},
        {"Scale uniform", [](auto* o, auto*, auto*, auto*, auto*) { return Tween::Scale(o, 0.0f, 1); },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalScale().z; }, 0.5f, 0},
        {"LocalRotate",
         [](auto* o, auto*, auto*, auto*, auto*) {
             return Tween::LocalRotate(o, {0, 0, 90}, 1);
         },
         [&](auto*, auto*, auto*, auto*, auto*) { return t.LocalEulerAngles().z; }, 45, 90},
        {"Tint",
         [](auto*, auto* s, auto*, auto*, auto*) {
             // Red and alpha are summed to check both at once. From white, red goes from 1 to 0
             // and alpha from 1 to 0.5, so halfway is 0.5 + 0.75 = 1.25.
             return Tween::Tint(s, {0, 1, 1, 0.5f}, 1);
         },
         [](auto*, auto* s, auto*, auto*, auto*) { return s->GetColor().r + s->GetColor().a; }, 1.25f, 0.5f},
        {"Fade graphic", [](auto*, auto* s, auto*, auto*, auto*) { return Tween::Fade(s, 0, 1); },
         [](auto*, auto* s, auto*, auto*, auto*) { return s->GetAlpha(); }, 0.5f, 0},
        {"Fade group", [](auto*, auto*, auto* g, auto*, auto*) { return Tween::Fade(g, 0, 1); },
         [](auto*, auto*, auto* g, auto*, auto*) { return g->GetAlpha(); }, 0.5f, 0},
        {"To",
         [](auto*, auto*, auto*, float* f, auto*) {
             // The pointer is captured by value because getter and setter are still called after
             // this lambda has returned and its parameters are gone.
             return Tween::To([f] { return *f; }, [f](float v) { *f = v; }, 6, 1);
         },
         [](auto*, auto*, auto*, float* f, auto*) { return *f; }, 4, 6},
        {"ToInt",
         [](auto*, auto*, auto*, auto*, int* n) {
             // Halfway from 0 to 7 is 3.5; the expected 4 shows that the value is rounded and not
             // cut off.
             return Tween::ToInt([n] { return *n; }, [n](int v) { *n = v; }, 7, 1);
         },
         [](auto*, auto*, auto*, auto*, int* n) { return static_cast<float>(*n); }, 4, 7},
        {"Value",
         [](auto*, auto*, auto*, float* f, auto*) {
             // There is no getter here: the start is the given -1 and not the field's 2, so
             // halfway to 3 is 1.
             return Tween::Value(-1, 3, 1, [f](double v) { *f = static_cast<float>(v); });
         },
         [](auto*, auto*, auto*, float* f, auto*) { return *f; }, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one object and most tweens read their start from it, so what an earlier
        // row changed is put back first.
        object->GetTransform().SetLocalPosition({});
        object->GetTransform().SetLocalScale(Vec3::One());
        object->GetTransform().SetLocalEulerAngles({});
        swatch->SetColor({});
        group->SetAlpha(1);
        field = 2;
        counter = 0;
        const TweenHandle tween = c.start(object, swatch, group, &field, &counter);
        Frames(30);
        EXPECT_NEAR(c.probe(object, swatch, group, &field, &counter), c.halfway, 1e-3f);
        EXPECT_TRUE(tween.IsActive());
        Frames(30);
        // The end is compared exactly: the last step has to land on the end value itself, with no
        // rounding left from adding up frame times.
        EXPECT_EQ(c.probe(object, swatch, group, &field, &counter), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(ValueTweenTest, AxisTweensLeaveTheOtherAxesToEachOther) {
    object->GetTransform().SetLocalPosition({0, 0, 5});
    Tween::LocalMoveX(object, 100, 1);
    // The y tween ends at frame 30 while x runs on to frame 60. If x wrote back a whole position
    // remembered from its start, the -40 would be lost.
    Tween::LocalMoveY(object, -40, 0.5f);
    Frames(60);
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Vec3{100, -40, 5}));
}

TEST_F(ValueTweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    Tween::LocalMoveX(object, 100, 1).SetDelay(0.5f);
    Frames(10);
    EXPECT_EQ(X(object), 0);
    // The delay lasts 30 frames, so this move at frame 10 comes before the start value is read.
    // Had 0 been kept from the call, x would end at 50 and not 75.
    object->GetTransform().SetLocalPosition({50, 0, 0});
    Frames(50);  // 1.0 s: half of the tween, which started from 50
    EXPECT_NEAR(X(object), 75, 1e-3f);
}

TEST_F(ValueTweenTest, CompletesInTheFrameItsTimeIsUpAndThenReportsGone) {
    const TweenHandle tween =
        Tween::LocalMoveX(object, 100, 0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // 0.5 s is 30 frames, so after 29 nothing may be reported yet. The next frame brings both
    // callbacks, complete before kill.
    Frames(29);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@30", "kill@30"}));
    EXPECT_EQ(X(object), 100);
    EXPECT_FALSE(tween);
    EXPECT_EQ(TweenService::Instance().ActiveCount(), 0u);
}

// Starts a tween from its first Update, in the middle of a frame.
class Starter : public Component {
public:
    std::function<void()> start;

protected:
    void Update() override {
        // The member is emptied before the function is called, so it runs once and later updates
        // find nothing to do.
        if (start) std::exchange(start, nullptr)();
    }
};

TEST_F(ValueTweenTest, ATweenMadeDuringAFrameCountsFromThatFrame) {
    Frames(3);
    auto* starter = object->AddComponent<Starter>();
    starter->start = [&] { Tween::LocalMoveX(object, 100, 0.5f).OnComplete(Note("complete")); };
    // Three frames have passed, so the tween is made in frame 4. Frames 5 to 33 give it 29 of its
    // 30 steps, and frame 34 the last.
    Frames(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_NEAR(X(object), 100 * 29.0f / 30, 1e-3f) << "the frame it was made in adds no time";
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"complete@34"});
}

TEST_F(ValueTweenTest, ARelativeEndIsAddedToTheStartValue) {
    object->GetTransform().SetLocalPosition({0, 7, 0});
    Tween::LocalMoveY(object, 10, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(Y(object), 17);
}

TEST_F(ValueTweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    auto* other = Make("Other");
    Tween::LocalMoveX(object, 100, 1);
    Tween::LocalMoveX(other, 100, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(X(object), 0);
    EXPECT_NEAR(X(other), 50, 1e-3f);
    // At scale 2, 15 frames are half a second for the scaled tween, which goes from 0 to 50. The
    // unscaled one gets a quarter of a second more, from 50 to 75.
    Time::SetTimeScale(2);
    Frames(15);
    EXPECT_NEAR(X(object), 50, 1e-3f);
    EXPECT_NEAR(X(other), 75, 1e-3f);
}

TEST_F(ValueTweenTest, SpeedPlaysFasterOrSlowerThanTheClock) {
    auto* other = Make("Other");
    Tween::LocalMoveX(object, 100, 1).SetSpeed(2);
    Tween::LocalMoveX(other, 100, 1).SetSpeed(0.5f);
    Frames(30);
    EXPECT_EQ(X(object), 100);
    EXPECT_NEAR(X(other), 25, 1e-3f);
}

TEST_F(ValueTweenTest, BadArgumentsAreLoggedAndHarmless) {
    // A refused call still returns a handle that takes further settings, so a chain need not check
    // for failure in the middle.
    const TweenHandle none = Tween::LocalMove(nullptr, {1, 1, 1}, 1).SetEase(Ease::OutBack).SetDelay(1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(Log().Contains(LogLevel::Error, "Tween.LocalMove: no object to animate"));
    EXPECT_FALSE(Tween::Fade(static_cast<Graphic*>(nullptr), 0, 1));
    EXPECT_FALSE(Tween::To(
        nullptr, [](float) {}, 1, 1));

    const TweenHandle instant = Tween::LocalMoveX(object, 100, -2).SetLoops(0);
    EXPECT_TRUE(
        Log().Contains(LogLevel::Warning, "Tween.LocalMoveX: duration -2.000000 is not >= 0; using 0"));
    EXPECT_TRUE(
        Log().Contains(LogLevel::Warning, "Tween.SetLoops: 0 is neither -1 nor a count >= 1; using 1"));
    // With 0 seconds and one loop in place of the bad values, a single frame finishes the tween.
    Frames(1);
    EXPECT_EQ(X(object), 100);
    EXPECT_FALSE(instant);
}

}  // namespace
}  // namespace engine
