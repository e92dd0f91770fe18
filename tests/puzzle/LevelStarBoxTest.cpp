/*
 * Drives a star box against the shared level model and the configuration tables: a refresh spends
 * stars on a box, counts the opening, redraws text and fill, and asks for the lucky card after a
 * delay. SetUp creates the controller and loads the tables before it makes the component. The
 * tests put stars into the model, call RefreshStar, then step time and search the error log, where
 * the request for the unregistered card view shows up.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelStarBox.h"
#include "state/ConfigManager.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class LevelStarBoxTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
        Pim::Ctrls::InitCtrl(false);
        Pim::ConfigManager::Instance().Initialize();
        auto* object = engine::SceneObject::Create("StarBox");
        box = object->AddComponent<LevelStarBox>();
        box->bagImage = object->AddComponent<engine::Image>();
        box->starText = engine::SceneObject::Create("Count", object)->AddComponent<engine::Text>();
        Frames(1);
    }
    bool Logged(std::string_view part) {
        for (const std::string& line : Log().Texts(engine::LogLevel::Error))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    LevelStarBox* box = nullptr;
};

TEST_F(LevelStarBoxTest, EnoughStarsOpenTheBoxKeepTheRestAndOpenTheLuckyCardASecondLater) {
    LevelModel& model = *LevelCtrl::Model();
    model.starBoxOpenTotal(2);  // the last box of the first row, which needs 10 stars
    model.boxStarTotal(12);
    box->RefreshStar();
    // 12 stars less the 10 of this box leave 2, and the third opening moves on to a row needing
    // 15, hence 2 / 15.
    EXPECT_EQ(model.boxStarTotal(), 2);
    EXPECT_EQ(model.starBoxOpenTotal(), 3);
    EXPECT_EQ(box->starText->GetText(), "2/15") << "counted against the next row";
    EXPECT_FLOAT_EQ(box->bagImage->GetFillAmount(), 2.0f / 15.0f);
    // Checks at 0.9 s and 1.1 s bracket the one-second delay.
    Seconds(0.9);
    EXPECT_FALSE(Logged("LuckCard"));
    Seconds(0.2);
    EXPECT_TRUE(Logged("LuckCard")) << "asked to open (not registered here)";
}

TEST_F(LevelStarBoxTest, ARowNeedingNoStarIsAnErrorInsteadOfOpeningBoxesForEver) {
    Pim::StarBoxData row;
    row.OpenTimesMax = 99;
    // With a need of zero the stars would suffice after every opening, so a loop that opens boxes
    // while they suffice could not end.
    box->starBoxConfig.Set("1", row);  // needs no star
    box->RefreshStar();
    EXPECT_EQ(LevelCtrl::Model()->starBoxOpenTotal(), 0);
    EXPECT_TRUE(Logged("no row needing stars"));
}

TEST_F(LevelStarBoxTest, ATableOfTooFewCardPrizesOpensTheBoxButNeverTheLuckyCardView) {
    engine::OrderedMap<Pim::StarBoxRewardData> three;
    for (const int id : {1, 2, 3}) {
        Pim::StarBoxRewardData prize;
        prize.ID = id;
        three.Set(std::to_string(id), prize);
    }
    Pim::ConfigManager::Instance().starBoxConfig.rewards = three;
    LevelModel& model = *LevelCtrl::Model();
    model.boxStarTotal(10);
    box->RefreshStar();
    EXPECT_EQ(model.starBoxOpenTotal(), 1) << "the box itself still opens";
    // 1.5 s lies beyond the one-second delay, so silence here means a refusal and not a request
    // still to come.
    Seconds(1.5);
    EXPECT_FALSE(Logged("LuckCard")) << "not even asked to open";
    EXPECT_TRUE(Logged("3 prizes"));
}

}  // namespace
