/*
 * Swaps two face objects by rotating them about the vertical axis in two chained tweens. InitCard
 * places both faces from mCardState without motion; StartFront and StartBack share Turn, which
 * folds one face to 90 degrees, switches the active object and unfolds the other to 0. isActive
 * covers both halves, and an animated turn changes mCardState only when the second tween ends, so
 * state() reports the old face until then.
 */
#include "rewards/CardTurnOverComponent.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace {

constexpr engine::Vec3 FOLDED{0, 90, 0};
constexpr engine::Vec3 SQUARE{0, 0, 0};

void Place(engine::SceneObject* face, bool shown) {
    if (!face) return;
    face->GetTransform().SetLocalEulerAngles(shown ? SQUARE : FOLDED);
    face->SetActive(shown);
}

}  // namespace

void CardTurnOverComponent::Register() {
    engine::ComponentTypes::Register<CardTurnOverComponent>(
        "CardTurnOverComponent", engine::FieldSet<CardTurnOverComponent>()
                                     .Add("mFront", &CardTurnOverComponent::mFront)
                                     .Add("mBack", &CardTurnOverComponent::mBack)
                                     .Add("mCardState", &CardTurnOverComponent::mCardState)
                                     .Add("mTime", &CardTurnOverComponent::mTime));
}

void CardTurnOverComponent::InitCard() {
    const bool front = mCardState == CardState::Front;
    Place(mFront.Get(), front);
    Place(mBack.Get(), !front);
}

void CardTurnOverComponent::StartFront(std::function<void()> callback) {
    Turn(CardState::Front, std::move(callback));
}

void CardTurnOverComponent::StartBack(std::function<void()> callback) {
    Turn(CardState::Back, std::move(callback));
}

void CardTurnOverComponent::Turn(CardState to, std::function<void()> callback) {
    if (isActive) return;
    // The face to fold is picked from the target, not from mCardState. Asked for Front with the
    // front already up, the hidden back folds unseen and the callback still waits for both halves.
    engine::SceneObject* shown = to == CardState::Back ? mFront.Get() : mBack.Get();
    engine::SceneObject* coming = to == CardState::Back ? mBack.Get() : mFront.Get();
    if (!shown || !coming) {
        engine::Log::Error("CardTurnOverComponent: the card " + Owner().Name() +
                           " lacks a face; it takes the new face at once");
        mCardState = to;
        InitCard();
        // On this path the callback runs before Turn returns, and isActive stays false.
        if (callback) callback();
        return;
    }
    isActive = true;
    engine::Ref<CardTurnOverComponent> self(this);
    engine::Ref<engine::SceneObject> folding(shown);
    engine::Ref<engine::SceneObject> next(coming);
    // With mTime at 0.3 the faces switch at 0.3 s and the turn ends at 0.6 s. The Refs are tested
    // in the callbacks because their objects may be gone by then.
    engine::Tween::LocalRotate(shown, FOLDED, mTime)
        .OnComplete([self, folding, next, to, callback = std::move(callback)] {
            if (!self || !next) return;
            if (folding) folding->SetActive(false);
            next->SetActive(true);
            engine::Tween::LocalRotate(next.Get(), SQUARE, self->mTime).OnComplete([self, to, callback] {
                if (!self) return;
                // Cleared before the callback, so that the callback can start another turn without
                // Turn dropping it.
                self->isActive = false;
                self->mCardState = to;
                if (callback) callback();
            });
        });
}
