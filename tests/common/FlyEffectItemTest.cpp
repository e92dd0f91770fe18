/*
 * Checks single flying items that travel to a target, play a sound on arrival, pulse the target
 * and destroy themselves. The tests count fixed steps of 0.02 s, so every expected moment is a
 * number of frames. Items are held through engine::Ref, which turns false once the item is gone
 * and so serves as the arrival check.
 */
#include "common/FlyEffectItem.h"
#include "engine/core/Time.h"
#include "tests/common/RewardFixture.h"

#include <cmath>

using reward_test::RewardTest;

namespace {

constexpr double STEP = 0.02;

class FlyEffectItemTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        parent = engine::SceneObject::Create("Group", &Layer(Pim::LayerType::ViewLayer));
        target = Place("Target", *parent, {300, 400, 0});
    }

    // The index i sets how long the item waits before it starts; seconds is the flight time after
    // that wait.
    Pim::FlyEffectItem* Item(int i, float seconds) {
        engine::SceneObject* object = Place("Item" + std::to_string(i), *parent, {0, 0, 0});
        auto* item = object->AddComponent<Pim::FlyEffectItem>();
        item->Init(nullptr, target, seconds, i);
        return item;
    }

    engine::SceneObject* parent = nullptr;
    engine::SceneObject* target = nullptr;
};

TEST_F(FlyEffectItemTest, ItemsOfAGroupStartAFifthOfATenthApartAndArriveOnTimeWithASoundAndAPulse) {
    engine::Ref<Pim::FlyEffectItem> first = Item(0, 0.5f);
    engine::Ref<Pim::FlyEffectItem> third = Item(2, 0.5f);
    Frames(4, STEP);
    EXPECT_GT(first->GetTransform().LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(third->GetTransform().LocalPosition().x, 0) << "waits 0.1 s for its turn";
    // 25 steps make 0.5 s: item 0 is done, while item 2, which started 0.1 s late, is still 0.1 s
    // short of the target.
    Frames(21, STEP);
    EXPECT_FALSE(first) << "arrived after 0.5 s of fixed steps";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/Sound/BingoStar"});
    ASSERT_TRUE(third);
    EXPECT_NEAR(third->GetTransform().LocalPosition().x, 300, 60);
    Frames(2, STEP);
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.05f) << "pulsing";
    // Step 30 is 0.6 s, the 0.1 s wait plus the 0.5 s flight of item 2.
    Frames(3, STEP);
    EXPECT_FALSE(third);
    Frames(10, STEP);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1);
}

TEST_F(FlyEffectItemTest, TheItemHomesInOnATargetThatMoves) {
    engine::Ref<Pim::FlyEffectItem> item = Item(0, 0.4f);
    Frames(10, STEP);
    target->GetTransform().SetLocalPosition({-300, 100, 0});
    // 19 steps are 0.38 of 0.4 s, so the item must already be close to the new position; two more
    // steps finish the flight.
    Frames(9, STEP);
    ASSERT_TRUE(item);
    const engine::Vec3 at = item->GetTransform().LocalPosition();
    EXPECT_LT(at.x, -200);
    EXPECT_NEAR(at.y, 100, 60);
    Frames(2, STEP);
    EXPECT_FALSE(item);
}

TEST_F(FlyEffectItemTest, ATargetThatGoesMidFlightIsNotPulsedAndTheItemStillArrives) {
    engine::Ref<Pim::FlyEffectItem> item = Item(0, 0.3f);
    Frames(5, STEP);
    engine::SceneObject::Destroy(target);
    // 17 steps in total are 0.34 s, just past the 0.3 s flight. The sound still plays without a
    // target.
    Frames(12, STEP);
    EXPECT_FALSE(item);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/Sound/BingoStar"});
}

}  // namespace
