/*
 * Checks a number label that rolls to a new total over half a second. Each test sets a start
 * amount, adds to it and reads the text at chosen moments in steps of 0.05 s. InitGold shows whole
 * numbers and InitUSD two decimals.
 */
#include "common/ListenGold.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

#include <string>

namespace {

class ListenGoldTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto* object = engine::SceneObject::Create("Gold");
        // The label sits on the same object as the ListenGold component and is added first.
        label = object->AddComponent<engine::Text>();
        gold = object->AddComponent<Pim::ListenGold>();
    }
    std::string Shown() const { return label->GetText(); }

    engine::Text* label = nullptr;
    Pim::ListenGold* gold = nullptr;
};

TEST_F(ListenGoldTest, AnAdditionRollsLinearlyForHalfASecondAndEndsOnTheTotal) {
    gold->InitGold(100);
    EXPECT_EQ(Shown(), "100");
    gold->addGold(50);
    // Half of the roll: 100 + 50 × 0.5 = 125.
    Seconds(0.25, 0.05);
    EXPECT_EQ(Shown(), "125");
    Seconds(0.25, 0.05);
    EXPECT_EQ(Shown(), "150");
    Seconds(1, 0.05);
    EXPECT_EQ(Shown(), "150");
}

TEST_F(ListenGoldTest, AnAdditionDuringARollRestartsItFromTheValueShown) {
    gold->InitUSD(1.5f);
    EXPECT_EQ(Shown(), "1.50");
    gold->addGold(1);
    Seconds(0.25, 0.05);
    EXPECT_EQ(Shown(), "2.00");
    gold->addGold(2);
    Seconds(0.25, 0.05);
    EXPECT_EQ(Shown(), "3.25") << "halfway from 2.00 to 4.50";
    // 0.45 of 0.5 s into the restarted roll: 2.00 + 2.50 × 0.9 = 4.25.
    Seconds(0.2, 0.05);
    EXPECT_EQ(Shown(), "4.25");
    Seconds(0.05, 0.05);
    EXPECT_EQ(Shown(), "4.50");
}

TEST_F(ListenGoldTest, InitialisingShowsAtOnceWithoutARollAndSetGoldRollsToTheTotal) {
    gold->InitGold(10);
    Seconds(1, 0.05);
    EXPECT_EQ(Shown(), "10");
    gold->InitGold(40);
    EXPECT_EQ(Shown(), "40");
    // The label already shows the total, so this roll runs from 40 to 40.
    gold->setGold();
    Seconds(1, 0.05);
    EXPECT_EQ(Shown(), "40");
}

}  // namespace
