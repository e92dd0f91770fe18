/*
 * Checks a card that turns by folding one face to a yaw of 90 degrees and then unfolding the
 * other. Card builds a fresh card and keeps its faces in front and back, whose activity and angle
 * the tests watch while they step time. StartBack and StartFront take a callback that runs when
 * the turn ends.
 */
#include "engine/core/SceneObject.h"
#include "rewards/CardTurnOverComponent.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using State = CardTurnOverComponent::CardState;

class CardTurnOverComponentTest : public testing_support::ModuleTest {
protected:
    CardTurnOverComponent* Card(State shown) {
        auto* object = engine::SceneObject::Create("Card");
        front = engine::SceneObject::Create("Front", object);
        back = engine::SceneObject::Create("Back", object);
        // Inactive while the component is added and its fields are set, so that its setup on
        // activation finds the faces and the state already there.
        object->SetActive(false);
        auto* turner = object->AddComponent<CardTurnOverComponent>();
        turner->mFront = front;
        turner->mBack = back;
        turner->mCardState = shown;
        object->SetActive(true);  // the card sets its faces up as it first becomes active
        Frames(1);
        return turner;
    }
    static float Yaw(const engine::SceneObject* face) { return face->GetTransform().LocalEulerAngles().y; }

    engine::SceneObject* front = nullptr;
    engine::SceneObject* back = nullptr;
};

TEST_F(CardTurnOverComponentTest, ACardShowsTheFaceOfItsStateSquareOnAndTheOtherFoldedAway) {
    for (const State state : {State::Front, State::Back}) {
        CardTurnOverComponent* card = Card(state);
        engine::SceneObject* shown = state == State::Front ? front : back;
        engine::SceneObject* hidden = state == State::Front ? back : front;
        EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_FLOAT_EQ(Yaw(shown), 0);
        EXPECT_FALSE(hidden->ActiveSelf());
        EXPECT_FLOAT_EQ(Yaw(hidden), 90);
        EXPECT_EQ(card->state(), state);
    }
}

TEST_F(CardTurnOverComponentTest, ATurnTakesTwoHalvesAndATurnAskedMeanwhileIsDroppedWithItsCallback) {
    CardTurnOverComponent* card = Card(State::Front);
    int backs = 0;
    int fronts = 0;
    card->StartBack([&] { ++backs; });
    card->StartFront([&] { ++fronts; });
    // Dropped although it wants the same face as the running turn; backs would reach 2 if requests
    // were queued or merged.
    card->StartBack([&] { ++backs; });
    // 0.35 s is past the first half of the turn but short of its end, so the back is active and
    // still unfolding.
    Seconds(0.35);
    EXPECT_FALSE(front->ActiveSelf()) << "the front has folded away";
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_EQ(card->state(), State::Front) << "not turned until the back is square on";
    Seconds(0.3);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(fronts, 0);
    EXPECT_EQ(card->state(), State::Back);
    EXPECT_FALSE(card->isActive);
    EXPECT_FLOAT_EQ(Yaw(back), 0);
}

TEST_F(CardTurnOverComponentTest, TurningToTheFaceShownTakesAsLongAndChangesNothingInSight) {
    CardTurnOverComponent* card = Card(State::Back);
    int done = 0;
    card->StartBack([&] { ++done; });
    // Sampled every 0.1 s up to 0.6 s, because a face that folded and came back would look right
    // at the end. The callback is due by 0.65 s, as in a real turn.
    for (int step = 0; step < 6; ++step) {
        Seconds(0.1);
        EXPECT_TRUE(back->ActiveSelf());
        EXPECT_FLOAT_EQ(Yaw(back), 0);
        EXPECT_FALSE(front->ActiveSelf());
    }
    Seconds(0.05);
    EXPECT_EQ(done, 1);
}

}  // namespace
