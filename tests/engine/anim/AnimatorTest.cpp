/*
 * Drives the animator through a small four-state controller and checks which state it is in, which
 * triggers are still pending and what its curves write to the scene object. Time moves only when a
 * test runs frames, so a call to SetTrigger shows no effect until the next update, whereas Play
 * takes effect at once. A listener added in the set-up collects the names of the states entered,
 * and tests compare that list to prove the order of changes. Later tests cover alpha,
 * reactivation, listeners that interfere and broken controller data.
 */
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The block animator of the puzzle: pops in on "Show", wobbles on "NoMatches", bounces on "Falling".
AnimatorController BlockController() {
    AnimatorController c;
    // A state gives its name, length in seconds, whether it loops, the state that follows it and
    // its curves. A curve names a property and lists keys as time and value, so Show grows from 0
    // to 1.2 at 0.2 s and settles at 1 by 0.3 s.
    c.states = {
        {"Idle", 1, true, "", {}},
        {"Show", 0.3f, false, "Idle", {{"scale", {{0, 0}, {0.2f, 1.2f}, {0.3f, 1}}}}},
        {"NoMatches", 0.2f, false, "Idle", {{"rotation", {{0, 0}, {0.1f, 10}, {0.2f, 0}}}}},
        {"Falling", 0.5f, false, "Idle", {{"positionY", {{0, 0}, {0.25f, 10}, {0.5f, 0}}}}},
    };
    // A transition gives the state it leaves, the state it enters and its trigger. An empty first
    // name matches whichever state is current, which is why Show, Reset and Falling can interrupt,
    // while NoMatches has to wait for Idle.
    c.transitions = {
        {"", "Show", "Show"},
        {"", "Idle", "Reset"},
        {"Idle", "NoMatches", "NoMatches"},
        {"", "Falling", "Falling"},
    };
    c.defaultState = "Idle";
    return c;
}

class AnimatorTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        block = SceneObject::Create("Block");
        animator = block->AddComponent<Animator>();
        animator->SetController(BlockController());
        // Added after SetController, so the list holds the changes a test causes and not the first
        // entry into Idle. The null owner ties the listener to no scene object.
        animator->AddStateListener(
            [this](const std::string&, const std::string& to) { entered.push_back(to); }, nullptr);
    }

    SceneObject* block = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggerFiresOnTheNextUpdateAndStaysSetUntilATransitionTakesIt) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Show");
    EXPECT_TRUE(animator->IsInState("Idle"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_FALSE(animator->IsTriggerSet("Show")) << "the transition consumes its trigger";

    // "NoMatches" leads only out of Idle: it waits through Show and fires once Show has ended.
    animator->SetTrigger("NoMatches");
    // Show lasts 0.3 s, so 0.25 s more still leaves it running with the trigger pending. The
    // further 0.1 s passes its end: the animator enters Idle, and from there the waiting trigger
    // takes it on to NoMatches, which explains the Idle between the two in the recorded list.
    Seconds(0.25);
    EXPECT_TRUE(animator->IsInState("Show"));
    EXPECT_TRUE(animator->IsTriggerSet("NoMatches"));
    Seconds(0.1);
    EXPECT_TRUE(animator->IsInState("NoMatches"));
    EXPECT_FALSE(animator->IsTriggerSet("NoMatches"));
    EXPECT_EQ(entered, (std::vector<std::string>{"Show", "Idle", "NoMatches"}));
}

TEST_F(AnimatorTest, ResetTriggerDropsAPendingTriggerAndLandingRestartsFallingOverTwoUpdates) {
    animator->SetTrigger("Falling");
    animator->ResetTrigger("Falling");
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(entered.empty());

    // The board's landing: drop "Falling", and if falling, "Reset" and then "Falling" anew.
    animator->Play("Falling");
    Frames(5);
    animator->ResetTrigger("Falling");
    ASSERT_TRUE(animator->IsInState("Falling"));
    // Both triggers are pending together, and both match from Falling. Reset is set first and also
    // listed first in the controller, so it wins the first update; Falling stays set and is taken
    // from Idle in the second. The detour through Idle is what makes the fall start over.
    animator->SetTrigger("Reset");
    animator->SetTrigger("Falling");
    entered.clear();
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle")) << "one transition per update, in the order given";
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Falling"));
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Falling"}));
    EXPECT_FALSE(animator->IsTriggerSet("Reset") || animator->IsTriggerSet("Falling"));
}

TEST_F(AnimatorTest, AStateEndsAtItsLengthOnTheScaledClockAndMovesToItsNextState) {
    struct Case {
        double frame;
        float speed;
        float timeScale;
        int lastShowFrame;  // Show (0.3 s) is left in the update after this one
    };
    // Played time is frames times frame length times speed times time scale. In the first case 7 x
    // 0.04 = 0.28 s is still inside Show and the eighth frame reaches 0.32 s. In the last, 8 x
    // 0.07 x 0.5 = 0.28 s and the ninth frame reaches 0.315 s.
    const Case cases[] = {{0.04, 1, 1, 7}, {0.07, 1, 1, 4}, {0.04, 2, 1, 3}, {0.07, 1, 0.5f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "frame " << c.frame << " speed " << c.speed << " scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        animator->speed = c.speed;
        // Play restarts Show from its beginning, so the time the previous case left in Idle does
        // not count here.
        animator->Play("Show");
        Frames(c.lastShowFrame, c.frame);
        EXPECT_TRUE(animator->IsInState("Show"));
        EXPECT_LT(animator->NormalizedTime(), 1);
        Frames(1, c.frame);
        EXPECT_TRUE(animator->IsInState("Idle"));
        // The time past Show's end is carried into Idle.
        const float past = static_cast<float>((c.lastShowFrame + 1) * c.frame) * c.speed * c.timeScale - 0.3f;
        // Idle is 1 s long, so its normalized time equals the seconds carried over: 0.32 - 0.3 =
        // 0.02 in the first case.
        EXPECT_NEAR(animator->NormalizedTime(), past / 1.0f, 1e-4);
    }

    Time::SetTimeScale(1);
    animator->speed = 1;
    animator->Play("Idle");
    Frames(10, 0.25);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a looping state stays";
    // Normalized time of a looping state is not wrapped: 10 frames of 0.25 s over a length of 1 s
    // give 2.5, that is two full loops and a half.
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 1);
}

TEST_F(AnimatorTest, KeyedPropertiesFollowTheirCurvesOverTheState) {
    animator->Play("Show");
    EXPECT_FLOAT_EQ(block->GetTransform().LocalScale().x, 0) << "entering applies the first key at once";
    // Values between keys are linear. At 0.1 s the scale is halfway from 0 to 1.2, so 0.6; at 0.25
    // s it is halfway from 1.2 back to 1, so 1.1. The scale curve drives x and y and leaves z
    // alone.
    Frames(1, 0.1);
    EXPECT_NEAR(block->GetTransform().LocalScale().x, 0.6f, 1e-4);
    EXPECT_NEAR(block->GetTransform().LocalScale().y, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalScale().z, 1);
    Frames(1, 0.15);
    EXPECT_NEAR(block->GetTransform().LocalScale().x, 1.1f, 1e-4);
    // This frame jumps from 0.25 s to 0.35 s, past the last key at 0.3 s. Idle has no scale curve
    // to correct the size, so without a final write of Show's end the block would stay at 1.1.
    Frames(1, 0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(block->GetTransform().LocalScale().x, 1, 1e-4)
        << "a state shows its end as the frame passes it";

    animator->Play("NoMatches");
    Frames(1, 0.05);
    EXPECT_NEAR(block->GetTransform().LocalEulerAngles().z, 5, 1e-3);
}

TEST_F(AnimatorTest, PositionOffsetRidesOnTopOfMovesMadeByOthersAndEndsWithItsState) {
    block->GetTransform().SetLocalPosition({3, 100, 0});
    animator->Play("Falling");
    Frames(1, 0.25);
    EXPECT_NEAR(block->GetTransform().LocalPosition().y, 110, 1e-3);
    EXPECT_FLOAT_EQ(block->GetTransform().LocalPosition().x, 3);

    // A move tween places the block elsewhere mid-state: the offset applies over the new place.
    block->GetTransform().SetLocalPosition({3, 50, 0});
    // The state is now 0.375 s in, halfway down from 10 to 0, so the offset is 5. The new y of 50
    // counts as the place without any offset; taking off the earlier 10 first would give 45
    // instead of 55.
    Frames(1, 0.125);
    EXPECT_NEAR(block->GetTransform().LocalPosition().y, 55, 1e-3);

    animator->SetTrigger("Reset");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(block->GetTransform().LocalPosition().y, 50, 1e-3) << "leaving the state removes the offset";
}

TEST_F(AnimatorTest, AlphaGoesToTheCanvasGroupWhenThereIsOneAndElseToTheGraphic) {
    AnimatorController fade;
    // The controller names no default state and the test never calls Play, yet Fade runs from its
    // start. A quarter of a second into the fall from 1 to 0 leaves alpha at 0.75.
    fade.states = {{"Fade", 1, false, "", {{"alpha", {{0, 1}, {1, 0}}}}}};
    for (bool withGroup : {false, true}) {
        SCOPED_TRACE(withGroup ? "with group" : "graphic only");
        auto* object = SceneObject::Create("Fader");
        auto* graphic = object->AddComponent<Graphic>();
        auto* group = withGroup ? object->AddComponent<CanvasGroup>() : nullptr;
        auto* fader = object->AddComponent<Animator>();
        fader->SetController(fade);
        Frames(1, 0.25);
        EXPECT_NEAR(withGroup ? group->GetAlpha() : graphic->GetAlpha(), 0.75f, 1e-4);
        if (withGroup) {
            // With a group present the graphic must keep its own alpha, or the fade would be
            // applied twice.
            EXPECT_FLOAT_EQ(graphic->GetAlpha(), 1);
        }
    }
}

TEST_F(AnimatorTest, ActivatingAgainStartsOverInTheDefaultStateWithNoTriggerSet) {
    animator->Play("Falling");
    animator->SetTrigger("NoMatches");
    block->SetActive(false);
    block->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("NoMatches"));
}

TEST_F(AnimatorTest, ListenersMayMoveTheAnimatorAndAreRemovedByHandleOrWithTheirOwner) {
    std::vector<std::string> seen;
    AnimatorStateListener redirect;
    redirect = animator->AddStateListener(
        [&](const std::string&, const std::string& to) {
            seen.push_back(to);
            // This call runs while the entry into Idle is still being announced. The nested Play
            // announces NoMatches to both listeners before the outer round reaches the watcher, so
            // the watcher hears NoMatches first and Idle last. A listener should therefore not
            // take the last name it heard for the current state.
            if (to == "Idle") animator->Play("NoMatches");
        },
        nullptr);
    auto* watcher = SceneObject::Create("Watcher");
    animator->AddStateListener([&](const std::string&, const std::string& to) { seen.push_back("w:" + to); },
                               watcher);
    animator->Play("Show");
    Frames(1, 0.35);
    EXPECT_TRUE(animator->IsInState("NoMatches")) << "a listener's Play wins over the rest of the update";
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Show", "w:Show", "Idle", "NoMatches", "w:NoMatches", "w:Idle"}));

    animator->RemoveStateListener(redirect);
    SceneObject::DestroyImmediate(watcher);
    seen.clear();
    animator->Play("Show");
    EXPECT_TRUE(seen.empty());
}

TEST_F(AnimatorTest, FaultyControllerPartsAreLoggedAndLeftOut) {
    AnimatorController c;
    // The first A is kept with its unknown curve left out, and the second A is dropped although
    // its length is valid. A may name B as its next state before B is listed, so next states are
    // not judged by their order.
    c.states = {
        {"A", 0, false, "B", {{"colour", {{0, 1}}}}},
        {"B", 0, false, "A", {}},
        {"A", 1, true, "", {}},
        {"C", -2, false, "Nowhere", {}},
    };
    // The first transition fails on its missing target and the second on its empty trigger name.
    // The third is sound and produces no warning.
    c.transitions = {{"A", "Missing", "Go"}, {"", "C", ""}, {"B", "C", "ToC"}};
    c.defaultState = "Z";
    animator->SetController(c);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Animator at Block: state \"A\": unknown keyed property \"colour\"",
                  "Animator at Block: state skipped, its name is empty or taken: \"A\"",
                  "Animator at Block: state \"C\" has a bad length, 0 used",
                  "Animator at Block: state \"C\": no next state \"Nowhere\"",
                  "Animator at Block: transition skipped: \"A\" -> \"Missing\" on \"Go\"",
                  "Animator at Block: transition skipped: \"\" -> \"C\" on \"\"",
                  "Animator at Block: no default state \"Z\", the first state used",
              }));
    EXPECT_TRUE(animator->IsInState("A"));
    Frames(2);  // zero-length states that lead to each other do not hang the update
    EXPECT_TRUE(animator->IsInState("A") || animator->IsInState("B"));

    Log().Clear();
    animator->Play("Nowhere");
    // Go was named only by the transition that was skipped, so the controller does not know the
    // trigger and it must not stay pending.
    animator->SetTrigger("Go");
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Animator at Block: no state named \"Nowhere\" to play",
                                        "Animator at Block: no transition uses the trigger \"Go\""}));
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
}

}  // namespace
