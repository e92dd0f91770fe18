/*
 * Spins a wheel built from bare scene objects with simulated frames and checks where it stops, how
 * fast it turns and how often it reports completion. Make wires a wheel and its segments, Spine
 * starts it toward a segment, and frames are then run until it stops or a time limit passes. The
 * expected angles follow one rule: segment i rests at minus (i × segment degrees + half a
 * segment). The fixture's object pointers and completion count are shared by the wheels of a test,
 * so they describe the latest wheel and the count is reset between cases.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "rewards/SpinWheelComponent.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <string>
#include <vector>

using Pim::SpinWheelComponent;

namespace {

// A fixed step keeps per-frame distances predictable: 400 degrees per second is about 6.67 degrees
// a frame.
constexpr double FRAME = 1.0 / 60.0;

// A wheel of some segments on bare scene objects, counting its completions.
class SpinWheelTest : public testing_support::ModuleTest {
protected:
    // Each call replaces wheelObject and pointer while earlier wheels stay in the scene, so
    // WheelAngle reads the newest wheel.
    SpinWheelComponent* Make(int segments) {
        auto* root = engine::SceneObject::Create("Root");
        wheelObject = engine::SceneObject::Create("Wheel", root);
        auto* container = engine::SceneObject::Create("Items", wheelObject);
        pointer = engine::SceneObject::Create("Pointer", root);
        auto* wheel = root->AddComponent<SpinWheelComponent>();
        wheel->wheel = wheelObject;
        wheel->container = container;
        wheel->handle = pointer;
        wheel->completed = [this] { ++completions; };
        for (int i = 0; i < segments; ++i)
            wheel->AddItem(engine::SceneObject::Create("Item" + std::to_string(i)));
        return wheel;
    }

    // Runs frames until the wheel stops, at most `limit` seconds; returns the seconds run.
    double RunToStop(const SpinWheelComponent& wheel, double limit = 60) {
        // The limit ends the loop for a wheel that never stops, so a caller must still check that
        // it came to rest.
        double run = 0;
        while (wheel.IsWheelSpinning() && run < limit) {
            Frames(1, FRAME);
            run += FRAME;
        }
        return run;
    }

    bool Logged(const std::string& text) {
        for (const auto& line : Log().Lines())
            if (line.text == text) return true;
        return false;
    }

    // Compared directly with RotationSpin, so the sign matters: a rest at -292.5 must not read as
    // 67.5.
    float WheelAngle() const { return wheelObject->GetTransform().LocalEulerAngles().z; }

    engine::SceneObject* wheelObject = nullptr;
    engine::SceneObject* pointer = nullptr;
    int completions = 0;
};

TEST_F(SpinWheelTest, SegmentsShareTheCircleInWholeDegreesAndSitHalfASegmentPastTheirEdge) {
    struct Case {
        int segments;
        float degree;
    };
    // Seven segments show the rounding: 360 / 7 is 51.43, cut to 51, which leaves 3 degrees of the
    // circle unused. Item 1 then sits at 51 + 25.5 = 76.5.
    for (const Case& c : {Case{8, 45}, Case{7, 51}, Case{3, 120}}) {
        SpinWheelComponent* wheel = Make(c.segments);
        EXPECT_EQ(wheel->ItemDegree(), c.degree) << c.segments;
        ASSERT_EQ(wheel->Items().size(), static_cast<size_t>(c.segments));
        for (int i = 0; i < c.segments; ++i) {
            const engine::SceneObject* item = wheel->Items()[static_cast<size_t>(i)].Get();
            EXPECT_EQ(item->Parent(), wheel->container.Get());
            EXPECT_FLOAT_EQ(item->GetTransform().LocalEulerAngles().z,
                            static_cast<float>(i) * c.degree + c.degree / 2)
                << c.segments << " segments, item " << i;
        }
    }
}

TEST_F(SpinWheelTest, AWheelOfEightStopsExactlyOnTheChosenSegmentAndCompletesOnce) {
    struct Case {
        int index;
        float rotation;
    };
    // With 45-degree segments, index 6 gives -(6 × 45 + 22.5) = -292.5.
    for (const Case& c : {Case{0, -22.5f}, Case{6, -292.5f}, Case{3, -157.5f}, Case{7, -337.5f}}) {
        completions = 0;
        SpinWheelComponent* wheel = Make(8);
        wheel->Spine(c.index);
        EXPECT_FLOAT_EQ(wheel->FinalRotation(), c.rotation);
        RunToStop(*wheel);
        ASSERT_FALSE(wheel->IsWheelSpinning()) << c.index;
        EXPECT_EQ(completions, 1) << c.index;
        // Exact equality on purpose: the wheel has to end on the target itself, and a sum of frame
        // steps that merely comes close would fail.
        EXPECT_EQ(wheel->RotationSpin(), c.rotation) << c.index;
        EXPECT_FLOAT_EQ(WheelAngle(), wheel->RotationSpin()) << "the wheel rests where it stopped";
        Seconds(3);
        EXPECT_EQ(completions, 1) << "raised again after the stop";
        EXPECT_FLOAT_EQ(WheelAngle(), wheel->RotationSpin()) << "moved after the stop";
    }
}

TEST_F(SpinWheelTest, FiveTurnsAtFullSpeedThenTwoTurnsAndTheOffsetSlowingLinearlyToTheMinimum) {
    SpinWheelComponent* wheel = Make(8);
    wheel->Spine(0);
    // 5 turns at 400 degrees per second take 4.5 seconds.
    Seconds(4.4, FRAME);
    EXPECT_TRUE(wheel->InFullSpeedPhase());
    Seconds(0.2, FRAME);
    EXPECT_FALSE(wheel->InFullSpeedPhase());
    EXPECT_TRUE(wheel->IsWheelSpinning());
    // Speed drops by 360 / 742.5, about 0.485, for each degree turned. Some 39 degrees into the
    // slowdown it should be near 381.
    const float early = wheel->FinalSpinSpeed();
    // About a tenth of a second into the slowdown.
    EXPECT_GT(early, 370.0f);
    EXPECT_LT(early, 400.0f);
    // Slowing linearly with distance over 742.5 degrees from 400 to 40 takes 742.5 / 360 × ln 10 s.
    const double slowing = RunToStop(*wheel);
    // The formula gives about 4.75 seconds; 0.1 is taken off because the slowdown had already run
    // that long before RunToStop began.
    EXPECT_NEAR(slowing, 742.5 / 360 * std::log(10.0) - 0.1, 0.1);
    EXPECT_NEAR(wheel->FinalSpinSpeed(), 40.0f, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpinWheelTest, ASpinWithReversedWheelTurnsTheWheelTheOtherWay) {
    SpinWheelComponent* wheel = Make(8);
    wheel->reverseWheelRotation = true;
    wheel->Spine(2);
    Seconds(1, FRAME);
    EXPECT_GT(WheelAngle(), 0.0f);
    // Reversal affects just the displayed wheel: RotationSpin still counts downward and the object
    // gets its negative.
    EXPECT_FLOAT_EQ(WheelAngle(), -wheel->RotationSpin());
    RunToStop(*wheel);
    EXPECT_FLOAT_EQ(WheelAngle(), -wheel->RotationSpin());
}

TEST_F(SpinWheelTest, BadSettingsAreRefusedWithTheirMessageAndLeaveTheWheelIdle) {
    struct Case {
        int segments;
        int rounds;
        float speed;
        float minSpeed;
        const char* message;
    };
    // Each case spoils one value of the working set 8, 7, 400, 40, so the message can be tied to
    // that value.
    for (const Case& c :
         {Case{2, 7, 400, 40, "Minimum Items Count Is 3."}, Case{0, 7, 400, 40, "Minimum Items Count Is 3."},
          Case{8, 2, 400, 40, "Minimum Spin Count Is 3."},
          Case{8, 7, 0, 40, "Negative speed or 0 value will not work."},
          Case{8, 7, 400, -5, "Negative speed or 0 value will not work."}}) {
        Log().Clear();
        completions = 0;
        SpinWheelComponent* wheel = Make(c.segments);
        wheel->spinRounds = c.rounds;
        wheel->spinSpeed = c.speed;
        wheel->minSpinSpeed = c.minSpeed;
        wheel->Spine(0);
        EXPECT_FALSE(wheel->IsWheelSpinning()) << c.message;
        EXPECT_TRUE(Logged(c.message)) << c.message;
        Seconds(20);
        EXPECT_EQ(completions, 0) << c.message;
        EXPECT_FLOAT_EQ(wheel->RotationSpin(), 0.0f) << c.message;
    }
}

TEST_F(SpinWheelTest, ASegmentOutsideTheWheelIsRefused) {
    // The indexes just beyond both ends of the valid range 0 to 7.
    for (int index : {-1, 8}) {
        SpinWheelComponent* wheel = Make(8);
        wheel->Spine(index);
        EXPECT_FALSE(wheel->IsWheelSpinning()) << index;
    }
}

TEST_F(SpinWheelTest, ASecondSpinDuringASpinIsIgnored) {
    SpinWheelComponent* wheel = Make(8);
    wheel->Spine(1);
    Seconds(1, FRAME);
    const float rotation = wheel->RotationSpin();
    wheel->Spine(5);
    // Still the target of segment 1, -(45 + 22.5); segment 5 would have given -247.5.
    EXPECT_FLOAT_EQ(wheel->FinalRotation(), -67.5f);
    EXPECT_FLOAT_EQ(wheel->RotationSpin(), rotation) << "the spin restarted";
    RunToStop(*wheel);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wheel->RotationSpin(), -67.5f);
}

TEST_F(SpinWheelTest, AManualStopWheelTurnsUntilToldThenSlowsOntoItsSegment) {
    SpinWheelComponent* wheel = Make(8);
    wheel->mode = SpinWheelComponent::SpinMode::ManualStop;
    // Were this early stop remembered, the wheel would leave full speed soon after Spine and fail
    // the check below.
    wheel->StopSpine();  // no spin yet: ignored
    wheel->Spine(4);
    // Far beyond the 4.5 seconds after which an automatic wheel begins to slow.
    Seconds(30, FRAME);
    EXPECT_TRUE(wheel->InFullSpeedPhase()) << "a manual wheel stopped by itself";
    const float before = WheelAngle();
    wheel->StopSpine();
    Frames(1, FRAME);
    EXPECT_FALSE(wheel->InFullSpeedPhase());
    // The wheel slows from where it was: one frame on, less than a frame at full speed.
    const float moved = std::fmod(before - WheelAngle() + 360.0f, 360.0f);
    // Adding 360 before the remainder keeps the distance right if the angle wraps between the two
    // readings: from -355 to -1.67 is -353.33 + 360 = 6.67 degrees.
    EXPECT_GT(moved, 0.0f);
    EXPECT_LE(moved, 400.0f / 60 + 1e-3f);
    RunToStop(*wheel);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wheel->RotationSpin(), -202.5f);
}

TEST_F(SpinWheelTest, APointerRisesTo45AQuarterIntoEachSegmentAndIsBackAt0AtTheHalf) {
    struct Case {
        float rotation;
        float angle;
    };
    // In a 45-degree segment the pointer moves 4 degrees per wheel degree: 5.625 gives 22.5, the
    // peak of 45 comes at 11.25, and from 22.5 to the segment's end it stays at 0. Whole segments
    // and turns drop out, so -56.25 reads like -11.25. The last argument flips the sign.
    for (const Case& c :
         {Case{0, 0}, Case{-5.625f, 22.5f}, Case{-11.25f, 45}, Case{-16.875f, 22.5f}, Case{-22.5f, 0},
          Case{-30, 0}, Case{-44.9f, 0}, Case{-45 - 11.25f, 45}, Case{-360 * 3 - 11.25f, 45}}) {
        EXPECT_NEAR(SpinWheelComponent::HandleAngle(c.rotation, 45, false), c.angle, 1e-3) << c.rotation;
        EXPECT_NEAR(SpinWheelComponent::HandleAngle(c.rotation, 45, true), -c.angle, 1e-3) << c.rotation;
    }
}

TEST_F(SpinWheelTest, ThePointerSwingsWithTheTurningWheel) {
    SpinWheelComponent* wheel = Make(8);
    wheel->Spine(0);
    float highest = 0;
    bool rested = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1, FRAME);
        const float angle = pointer->GetTransform().LocalEulerAngles().z;
        EXPECT_FLOAT_EQ(angle, SpinWheelComponent::HandleAngle(wheel->RotationSpin(), 45, false));
        highest = std::max(highest, angle);
        rested = rested || angle == 0;
    }
    // Frames land 6.67 degrees apart and miss the exact peak at 11.25. The nearest sample, 11.67
    // into a segment, gives about 43.3, hence a bound below 45.
    EXPECT_GT(highest, 40.0f);
    EXPECT_TRUE(rested);
}

}  // namespace
