/*
 * Drives an object pool through take, return, reset and timed self-return, checking which copy
 * comes back, whether it is shown and how many children the pool object has. Most of the tests
 * compile a JSON template, attach it to a pool on a new scene object and let one frame pass so
 * that the pool starts. The child count of the pool's owner tells how many copies exist, while
 * IdleCount tells how many of them wait to be handed out. The last two tests instantiate templates
 * without a pool to check how events and the animator are wired.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "puzzle/Block.h"
#include "puzzle/ElementObjectPool.h"
#include "puzzle/PuzzleComponents.h"
#include "tests/support/TestSupport.h"

#include <set>
#include <string>

using engine::SceneObject;
using Quillon::Core::ElementObjectPool;

namespace {

class ElementPoolTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Templates name these components by string, so the types are registered before a test
        // compiles one.
        Quillon::Game::Common::RegisterPuzzleComponents();
    }

    static engine::TemplatePtr Compile(const char* text) {
        const auto document = engine::ParseJson(text);
        // A text that does not parse gives a null template instead of a dereference of an empty
        // result.
        return document ? engine::Templates::Compile("Prefabs/Probe", *document) : nullptr;
    }

    // A started pool of copies of a template.
    static ElementObjectPool* MakePool(const char* templateText, int initialSize = 0) {
        auto* pool = SceneObject::Create("Pool")->AddComponent<ElementObjectPool>();
        // Both fields are set between AddComponent and the first frame, so they are in place when
        // the pool starts and makes its initial copies.
        pool->templateObject = Compile(templateText);
        pool->initialSize = initialSize;
        Frames(1);
        return pool;
    }

    static constexpr const char* PLAIN = R"({"name": "Copy"})";
    static constexpr const char* EFFECT =
        R"({"name": "Light", "components": [{"type": "Quillon.Core.AutoDestoryPooled"}]})";
};

TEST_F(ElementPoolTest, CopiesComeBackLastReturnedFirst) {
    ElementObjectPool* pool = MakePool(PLAIN);
    SceneObject* a = pool->GetObject();
    SceneObject* b = pool->GetObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->Parent(), &pool->Owner());
    EXPECT_EQ(a->GetComponent<Quillon::Core::PooledObject>()->pool.Get(), pool);
    // The idle copies act as a stack: a goes back first and b second, so the next take gives b and
    // the one after it gives a.
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->GetObject(), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(pool->Owner().ChildCount(), 2u) << "no copy is made while one is idle";
}

TEST_F(ElementPoolTest, APoolStartsWithItsInitialCopiesHiddenAndMakesMoreOnlyWhenNoneIsIdle) {
    ElementObjectPool* pool = MakePool(PLAIN, 3);
    EXPECT_EQ(pool->IdleCount(), 3u);
    ASSERT_EQ(pool->Owner().ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(pool->Owner().Child(i)->ActiveSelf());
    // Four takes from three idle copies: three are reused and the fourth has to be made, so the
    // children go from 3 to 4.
    for (int i = 0; i < 4; ++i) pool->GetObject();
    EXPECT_EQ(pool->Owner().ChildCount(), 4u);

    ElementObjectPool* empty = MakePool(PLAIN, 0);
    EXPECT_EQ(empty->Owner().ChildCount(), 0u);
    EXPECT_NE(empty->GetObject(), nullptr);
}

TEST_F(ElementPoolTest, ACopyHandedOutAgainShowsAtScaleOneWhereverItWasLeft) {
    ElementObjectPool* pool = MakePool(PLAIN);
    SceneObject* copy = pool->GetObject();
    copy->GetTransform().SetLocalScale({0, 0, 0});
    copy->GetTransform().SetLocalPosition({40, -30, 0});
    pool->ReturnObject(copy);
    // The position is already cleared by the return, whereas the scale is checked after the next
    // take.
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
    ASSERT_EQ(pool->GetObject(), copy);
    EXPECT_EQ(copy->GetTransform().LocalScale(), engine::Vec3::One());
}

TEST_F(ElementPoolTest, AnEffectGoesBackToItsPoolTwoSecondsAfterEachShowingAtPositionZeroHidden) {
    ElementObjectPool* pool = MakePool(EFFECT);
    // The second round shows the same copy again, so its timer has to start afresh. The child
    // count of 1 after the loop proves that no second copy was made.
    for (int showing = 0; showing < 2; ++showing) {
        SceneObject* light = pool->GetObject();
        ASSERT_NE(light, nullptr);
        light->GetTransform().SetLocalPosition({12, 34, 0});
        // 1.9 s falls just short of the two seconds and the further 0.2 s makes 2.1 s, so the two
        // checks enclose the moment of hiding without depending on an exact frame.
        Seconds(1.9);
        EXPECT_TRUE(light->ActiveSelf()) << "showing " << showing;
        EXPECT_EQ(pool->IdleCount(), 0u);
        Seconds(0.2);
        EXPECT_FALSE(light->ActiveSelf()) << "showing " << showing;
        EXPECT_EQ(light->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(pool->IdleCount(), 1u) << "returned once per showing";
        // The copy stays hidden for three more seconds and the idle count has to stay at 1: one
        // showing must not lead to a second return.
        Seconds(3);
        EXPECT_EQ(pool->IdleCount(), 1u);
    }
    EXPECT_EQ(pool->Owner().ChildCount(), 1u);
}

TEST_F(ElementPoolTest, AnEffectWithoutAPoolHidesItselfWithAWarning) {
    SceneObject* stray = Compile(EFFECT)->Instantiate();
    Seconds(2.1);
    EXPECT_FALSE(stray->ActiveSelf());
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(ElementPoolTest, ResetDestroysEveryCopySoTheNextGetMakesANewOne) {
    ElementObjectPool* pool = MakePool(PLAIN, 2);
    // Held as Ref because the objects are destroyed below: a Ref tests false once its object is
    // gone, where a raw pointer would dangle.
    engine::Ref<SceneObject> inUse = pool->GetObject();
    engine::Ref<SceneObject> idle = pool->GetObject();
    pool->ReturnObject(idle.Get());
    pool->Reset();
    // The old copy can still be read here, already hidden. The Refs are checked for being empty
    // after a frame has passed.
    EXPECT_FALSE(inUse->ActiveSelf());
    SceneObject* fresh = pool->GetObject();
    EXPECT_NE(fresh, inUse.Get());
    EXPECT_NE(fresh, idle.Get());
    Frames(1);
    EXPECT_FALSE(inUse) << "a shown copy is destroyed";
    EXPECT_FALSE(idle) << "an idle copy is destroyed too, not only forgotten";
    EXPECT_EQ(pool->Owner().ChildCount(), 1u);
}

TEST_F(ElementPoolTest, CopiesDoNotPileUpOverManyLevels) {
    ElementObjectPool* pool = MakePool(PLAIN, 4);
    for (int level = 0; level < 30; ++level) {
        // Each round takes 12 copies and returns 6. The Reset of the next round drops both the 6
        // still shown and the 6 idle ones, so the count comes to 12 again instead of growing with
        // the level.
        pool->Reset();
        std::vector<SceneObject*> board;
        board.reserve(12);
        for (int i = 0; i < 12; ++i) board.push_back(pool->GetObject());
        for (int i = 0; i < 6; ++i) pool->ReturnObject(board[static_cast<size_t>(i)]);
        Frames(1);
        EXPECT_EQ(pool->Owner().ChildCount(), 12u) << "level " << level;
    }
}

TEST_F(ElementPoolTest, APoolWithoutATemplateGivesNothingWithAnError) {
    auto* pool = SceneObject::Create("Pool")->AddComponent<ElementObjectPool>();
    // Three initial copies are asked for although none can be made, so the start has to cope with
    // the lack of a template as well as GetObject.
    pool->initialSize = 3;
    Frames(1);
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_FALSE(Log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(ElementPoolTest, ABoardElementComesBackToItsRestingLookWhenShownAgain) {
    ElementObjectPool* pool = MakePool(R"({"name": "Block", "components": [
        {"type": "Image", "color": [1, 1, 1, 1]},
        {"type": "Quillon.Game.Common.Block", "blockType": "Block4", "havePice": true}]})");
    SceneObject* copy = pool->GetObject();
    auto* block = copy->GetComponent<Quillon::Game::Common::Block>();
    ASSERT_NE(block, nullptr);
    // The template's member blockType fills the field named type, while havePice has the same name
    // in both.
    EXPECT_EQ(block->type, Quillon::Game::Common::BlockType::Block4);
    EXPECT_TRUE(block->havePice);
    copy->GetComponent<engine::Image>()->SetAlpha(0.2f);
    copy->GetTransform().SetLocalEulerAngles({0, 0, 90});
    copy->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    pool->ReturnObject(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<engine::Image>()->GetAlpha(), 1);
    // The return has already set alpha back to 1. Dimming the idle copy once more shows that the
    // take restores it too.
    copy->GetComponent<engine::Image>()->SetAlpha(0.5f);
    ASSERT_EQ(pool->GetObject(), copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<engine::Image>()->GetAlpha(), 1);
    EXPECT_EQ(copy->GetTransform().LocalEulerAngles(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(copy->GetTransform().LocalScale(), engine::Vec3::One());
}

TEST_F(ElementPoolTest, TemplatesBindTheSpawnAndExplodeEvents) {
    // Each event names a component, a method and an argument, and the state name shows that the
    // call arrived. Idle is listed first and is the target of neither event, so both checks need a
    // real change of state.
    SceneObject* root = Compile(R"({"name": "Block", "components": [
        {"type": "Animator", "controller": {"states": [{"name": "Idle"}, {"name": "Burst"}, {"name": "Born"}]}},
        {"type": "Quillon.Game.Common.Block",
         "onSpawn": {"component": "Animator", "method": "Play", "argument": "Born"},
         "onExplode": {"component": "Animator", "method": "Play", "argument": "Burst"}}]})")
                            ->Instantiate();
    auto* block = root->GetComponent<Quillon::Game::Common::Block>();
    auto* animator = root->GetComponent<engine::Animator>();
    block->Spawn();
    EXPECT_EQ(animator->CurrentStateName(), "Born");
    block->Explode();
    EXPECT_EQ(animator->CurrentStateName(), "Burst");
}

TEST_F(ElementPoolTest, ADisplayElementPlaysEachTimeItIsShownAndHidesTwoSecondsLater) {
    SceneObject* word = Compile(R"({"name": "Praise", "components": [
        {"type": "Animator", "controller": {"states": [
            {"name": "Pop", "length": 0.3, "next": "Still"}, {"name": "Still", "loop": true, "length": 1}]}},
        {"type": "AutoHide", "animation": "."}]})")
                            ->Instantiate();
    auto* animator = word->GetComponent<engine::Animator>();
    for (int showing = 0; showing < 2; ++showing) {
        // In the second round this shows an object that has been hidden, and the animator has to
        // be at Pop again instead of staying in Still.
        word->SetActive(true);
        EXPECT_EQ(animator->CurrentStateName(), "Pop") << "showing " << showing;
        // Pop lasts 0.3 s and names Still as its next state, so the change is over by 0.5 s.
        Seconds(0.5);
        EXPECT_EQ(animator->CurrentStateName(), "Still");
        // 0.5 + 1.4 = 1.9 s, still inside the two seconds; the next 0.2 s goes past them.
        Seconds(1.4);
        EXPECT_TRUE(word->ActiveSelf());
        Seconds(0.2);
        EXPECT_FALSE(word->ActiveSelf()) << "showing " << showing;
    }
}

}  // namespace
