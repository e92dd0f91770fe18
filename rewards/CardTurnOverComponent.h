#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/EnumCodec.h"

#include <functional>
#include <span>

// Turns a card between its two faces: the face shown folds edge-on, then the other unfolds. A
// turn takes twice mTime, even to the face already shown; a turn asked for while one runs is
// dropped without its callback.
class CardTurnOverComponent : public engine::Component {
public:
    enum class CardState { Front = 0, Back = 1 };

    engine::Ref<engine::SceneObject> mFront;
    engine::Ref<engine::SceneObject> mBack;
    CardState mCardState = CardState::Front;
    // Seconds of each half of a turn.
    float mTime = 0.3f;
    bool isActive = false;

    CardState state() const { return mCardState; }

    // Shows the face of mCardState square on and the other folded away.
    void InitCard();
    void StartFront(std::function<void()> callback);
    void StartBack(std::function<void()> callback);

    static void Register();

protected:
    void Awake() override { InitCard(); }

private:
    void Turn(CardState to, std::function<void()> callback);
};

inline constexpr engine::EnumMember<CardTurnOverComponent::CardState> CARD_STATES[] = {
    {"Front", CardTurnOverComponent::CardState::Front}, {"Back", CardTurnOverComponent::CardState::Back}};
constexpr std::span<const engine::EnumMember<CardTurnOverComponent::CardState>> EnumMembers(
    CardTurnOverComponent::CardState) {
    return CARD_STATES;
}
