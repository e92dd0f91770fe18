/*
 * Reaches the LevelModel through its controller and checks its counters, the JSON it keeps under
 * one preference key, and the events its booster setters raise. An accessor called with a value
 * writes and stores the whole record at once; called without one it reads.
 */
#include "engine/core/PreferenceStore.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class LevelModelTest : public testing_support::ModuleTest {
protected:
    static LevelModel& Start() {
        Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
        Pim::Ctrls::InitCtrl(false);
        return *LevelCtrl::Model();
    }
    static std::string Stored() { return engine::PreferenceStore::Instance().GetString("LevelModel"); }
};

TEST_F(LevelModelTest, ANewPlayerIsAtLevelOneWithOneOfEachBoosterStoredAtOnce) {
    LevelModel& model = Start();
    EXPECT_EQ(model.passTotal(), 1);
    EXPECT_EQ(model.Booms(), 1);
    EXPECT_EQ(model.ChangeBooms(), 1);
    // The whole string is compared, so the order of the members counts as well as their values.
    EXPECT_EQ(Stored(), R"({"level":1,"boxOpen":0,"CurStars":0,"Stars":0,"Booms":1,"ChangeBooms":1,)"
                        R"("cashReceive":0,"startTimes":0,"finishTimes":0,"curPass":0,"unpaidSettles":[]})");
    EXPECT_EQ(model.boosters.at(BoosterType::Dynamite), 1);
    EXPECT_EQ(model.boosters.at(BoosterType::ResetItem), 1);
}

TEST_F(LevelModelTest, EveryWriteIsStoredAndTheBoosterEventsComeBeforeTheSave) {
    LevelModel& model = Start();
    // The write listener and both event listeners add to this one list, which puts events and
    // saves in a single order.
    std::vector<std::string> seen;
    engine::PreferenceStore::Instance().SetWriteListener(
        [&](std::string_view key) { seen.emplace_back(key); });
    const Pim::EventOwner owner(&seen);
    Pim::EventManager::addEventListener(
        Pim::EventID::EVENT_BOOM_CHANGE, [&](const std::any&) { seen.emplace_back("boom"); }, owner);
    Pim::EventManager::addEventListener(
        Pim::EventID::EVENT_CHANGEITEM_CHANGE, [&](const std::any&) { seen.emplace_back("change"); }, owner);
    model.Booms(3);
    model.ChangeBooms(0);
    model.passTotal(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"boom", "LevelModel", "change", "LevelModel", "LevelModel"}));
    EXPECT_EQ(model.boosters.at(BoosterType::Dynamite), 1) << "the table is not kept up to date";

    Pim::Ctrls::InitCtrl(false);  // already made: the same model
    LevelCtrl::Model()->CurPass(4);
    // The listener holds a reference to the local list and must be gone before the test returns.
    engine::PreferenceStore::Instance().SetWriteListener(nullptr);
    EXPECT_NE(Stored().find(R"("level":7)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("Booms":3,"ChangeBooms":0)"), std::string::npos);
}

// Two stars added make both totals 0 + 2 = 2 and set the pending count back to 0, so a repeated
// save adds nothing.
TEST_F(LevelModelTest, SavingStarsAddsTheLevelsStarsOnceAndANewDayResetsTheDaysCount) {
    LevelModel& model = Start();
    model.SaveStar();
    EXPECT_EQ(model.StarsTotal(), 0);
    model.AddboxStar();
    model.AddboxStar();
    model.SaveStar();
    model.SaveStar();
    EXPECT_EQ(model.StarsTotal(), 2);
    EXPECT_EQ(model.boxStarTotal(), 2);
    EXPECT_EQ(model.curBoxStar, 0);
    model.CurPass(5);
    // Called directly, since InitCtrl(false) started no monitor. It clears CurPass and leaves the
    // star totals.
    Pim::Ctrls::C<LevelCtrl>()->OnNewDayFromDynamic();
    EXPECT_EQ(model.CurPass(), 0);
    EXPECT_NE(Stored().find(R"("Stars":2)"), std::string::npos);
}

}  // namespace
