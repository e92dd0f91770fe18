/*
 * Checks how a score drives the star bar: the image fills towards the score's share of 2000
 * points, and the stars passed are awarded with their sounds once the fill has ended. SetUp
 * creates the level controller first, because its model holds the star count the tests read. The
 * tests step time in parts to look at a fill before and after its end.
 */
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "puzzle/StarProgressBar.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "tests/frame/sound/SoundTestKit.h"

#include <gtest/gtest.h>

namespace {

class StarProgressBarTest : public sound_test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
        Pim::Ctrls::InitCtrl(false);
        auto* object = engine::SceneObject::Create("Bar");
        fill = object->AddComponent<engine::Image>();
        bar = object->AddComponent<StarProgressBar>();
        // Image and stars are wired up before ResetProgressBar, which puts the bar into its
        // starting state.
        bar->barImage = fill;
        for (size_t i = 0; i < bar->Stars.size(); ++i)
            bar->Stars[i] = engine::SceneObject::Create("Star", object);
        bar->ResetProgressBar();
        Frames(1);
    }
    // Names the clips started since the last call and empties the record, so a second call reports
    // only what is new.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& start : output->starts)
            if (start.clip) clips.push_back(start.clip->Name());
        output->starts.clear();
        return clips;
    }

    engine::Image* fill = nullptr;
    StarProgressBar* bar = nullptr;
};

TEST_F(StarProgressBarTest, ThreeThresholdsPassedInOneArrivalAwardThreeStarsInOrderOnce) {
    bar->UpdateProgressBar(2400);
    Seconds(0.4);
    EXPECT_EQ(bar->GetStar(), 0) << "the stars come when the fill has ended";
    Seconds(0.5);
    // 2400 points would be 1.2 of the bar; the fill is capped at 1.
    EXPECT_EQ(fill->GetFillAmount(), 1.0f);
    EXPECT_EQ(bar->GetStar(), 3);
    EXPECT_EQ(Sounds(),
              (std::vector<std::string>{"Audio/Sound/chain3", "Audio/Sound/chain4", "Audio/Sound/chain5"}));
    EXPECT_EQ(LevelCtrl::Model()->curBoxStar, 3);
    bar->UpdateProgressBar(2600);  // already full: only the stars are checked
    Frames(2);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(LevelCtrl::Model()->curBoxStar, 3);
}

TEST_F(StarProgressBarTest, AFillEndsExactlyOnItsTargetEvenWhereTheEasedValueFallsShort) {
    // From 404 to 1410 points the eased end value is one step below 0.705.
    bar->UpdateProgressBar(404);
    Seconds(1);
    bar->UpdateProgressBar(1410);
    Seconds(1);
    EXPECT_EQ(fill->GetFillAmount(), 1410.0f / 2000.0f);
    // A routine that waited for the eased value itself to reach the target would still be running
    // here.
    EXPECT_EQ(engine::RoutineRunner::Instance().Count(), 0u) << "the fill routine ended";
    EXPECT_EQ(bar->GetStar(), 2);
}

TEST_F(StarProgressBarTest, ResettingStopsARunningFillAndHidesTheStars) {
    bar->UpdateProgressBar(1200);
    // 1200 points aim at 0.6. The reset comes before the fill has ended, and the second waited
    // after it would reveal a routine still writing to the bar.
    Seconds(0.3);
    bar->ResetProgressBar();
    Seconds(1);
    EXPECT_EQ(fill->GetFillAmount(), 0.0f);
    EXPECT_EQ(bar->GetStar(), 0);
    EXPECT_EQ(LevelCtrl::Model()->curBoxStar, 0);
}

}  // namespace
