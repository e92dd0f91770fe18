/*
 * Taps animated buttons through the event system and checks their delayed action, click sound,
 * press lock and animator. SetUp places one button at the screen centre, Tap presses and releases
 * there, and the tests then move time forward with Frames or Seconds. The results are read from
 * the action counter and from the sound channels that are playing. Since the action comes after a
 * delay, time has to pass between a tap and the check of its action.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "frame/buttons/ButtonAnimated.h"
#include "frame/sound/SoundManager.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/frame/sound/SoundTestKit.h"

using namespace sound_test;
using engine::SceneObject;

namespace {

// A button at the centre of an overlay canvas, tapped through the event system as a finger would.
class ButtonAnimatedTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // This size makes the point used by Tap, (360, 640), the exact centre of the screen, where
        // the 200 x 100 button lies.
        engine::Screen::SetSize(720, 1280);
        Pim::SoundManager::Instance().Initialize();
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = ui_test::MakeRootCanvas("Canvas");
        canvas->Owner().AddComponent<engine::RectTransform>();
        engine::Image* image = ui_test::MakeImage(&canvas->Owner(), "Button", {200, 100});
        button = image->Owner().AddComponent<Pim::ButtonAnimated>();
        button->onClick().Add([this] { ++actions; }, nullptr);
        Frames(1);
    }

    void Tap(int pointerButton = engine::POINTER_PRIMARY) {
        auto* events = engine::EventSystem::Current();
        events->PointerDown({360, 640}, pointerButton);
        events->PointerUp({360, 640}, pointerButton);
    }

    // Counts channels that are playing at this moment, so it is not a running total of the clicks
    // so far.
    int Clicks() const {
        int clicks = 0;
        for (engine::AudioSource* source : manager->MultipleAudio())
            if (source->IsPlaying() && source->Clip()->Name() == "Audio/Sound/click") ++clicks;
        return clicks;
    }

    Pim::ButtonAnimated* button = nullptr;
    int actions = 0;
};

TEST_F(ButtonAnimatedTest, TheActionRunsATenthOfASecondAfterThePressWithAClick) {
    Tap();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(actions, 0);
    // The small margin accepts a scale of exactly 1 with rounding, and rejects a button that has
    // grown.
    EXPECT_LT(button->Owner().GetTransform().LocalScale().x, 1.0f + 1e-6f);
    // At 0.08 s the action is still pending; the further 0.04 s brings the total to 0.12 s, past
    // the tenth of a second.
    Seconds(0.08);
    EXPECT_EQ(actions, 0);
    Seconds(0.04);
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonAnimatedTest, ASecondTapWithinHalfASecondIsIgnored) {
    struct Case {
        double gap;
        int actions;
    };
    // With a gap of 0.3 s the second tap falls within the lock and one action runs; with 0.6 s the
    // lock is over and both taps act.
    for (const Case c : {Case{0.3, 1}, Case{0.6, 2}}) {
        actions = 0;
        Seconds(1);
        Tap();
        Seconds(c.gap);
        Tap();
        Seconds(1);
        EXPECT_EQ(actions, c.actions) << "taps " << c.gap << " s apart";
    }
}

TEST_F(ButtonAnimatedTest, ASecondaryButtonOrAButtonThatIsNotInteractableDoesNothing) {
    Tap(engine::POINTER_SECONDARY);
    Seconds(0.2);
    EXPECT_EQ(actions, 0);
    button->interactable = false;
    Tap();
    Seconds(0.2);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonAnimatedTest, WithEffectsOffItStillPressesAndActsSilently) {
    Pim::SoundManager::Instance().SetEnableSound(false);
    Tap();
    Seconds(0.2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonAnimatedTest, AnAnimatorHearsTheTriggerAndAHiddenButtonComesBackUnlockedAtItsSize) {
    auto* animator = button->Owner().AddComponent<engine::Animator>();
    engine::AnimatorController press;
    // The scale track dips from 1 to 0.85 at 0.1 s and is back at 1 at 0.2 s, so a button hidden
    // during Pressed has a size to restore.
    press.states = {{"Normal", 0, false, "", {}},
                    {"Pressed", 0.2f, false, "Normal", {{"scale", {{0, 1}, {0.1f, 0.85f}, {0.2f, 1}}}}}};
    press.transitions = {{"", "Pressed", "Pressed"}};
    animator->SetController(press);
    button->buttonAnimator = animator;
    Tap();
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Pressed");
    EXPECT_TRUE(button->blockInput);
    // No frame runs between hiding the button and the checks, so the deactivation itself must
    // clear the lock and restore the scale.
    button->Owner().SetActive(false);
    EXPECT_FALSE(button->blockInput);
    EXPECT_FLOAT_EQ(button->Owner().GetTransform().LocalScale().x, 1);
}

TEST_F(ButtonAnimatedTest, ThePuzzleKitsCopyIsSilent) {
    // The kit's button takes the same spot, so the fixture's button has to be gone before the tap.
    // The button field must not be used after this.
    SceneObject::Destroy(&button->Owner());
    Frames(1);
    auto* canvas = engine::Scene::Current().Find("Canvas");
    auto* kit = ui_test::MakeImage(canvas, "KitButton", {200, 100})
                    ->Owner()
                    .AddComponent<Quillon::Core::ButtonAnimated>();
    int kitActions = 0;
    kit->onClick().Add([&] { ++kitActions; }, nullptr);
    Frames(1);
    Tap();
    Seconds(0.2);
    EXPECT_EQ(kitActions, 1);
    EXPECT_EQ(Clicks(), 0);
}

}  // namespace
