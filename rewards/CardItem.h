#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/CardTurnOverComponent.h"
#include "state/StarBoxConfig.h"

#include <functional>

// One card of the lucky card view and the prize it carries. A tap reaches the view only while the
// card may be opened.
class CardItem : public engine::Component {
public:
    using ClickCallback = std::function<void(CardItem&, const Pim::StarBoxRewardData&)>;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> lblReward;
    engine::Ref<engine::SceneObject> video;
    engine::Ref<CardTurnOverComponent> card;
    Pim::StarBoxRewardData data;
    ClickCallback clickCallback;
    bool canClick = false;
    // Won in the deal under way.
    bool isOpen = false;

    // Shows the prize on the front (amount and icon) and keeps the callback for taps.
    void InitData(const Pim::StarBoxRewardData& prize, ClickCallback callback);
    // The callback runs when the turn ends; a card without a turner runs it at once.
    void ToFront(std::function<void()> callback);
    void ToBack(std::function<void()> callback);
    // Whether a turn of this card is running.
    bool IsTurning() const { return card && card->isActive; }
    void ShowVieo(bool isShow);
    void OnClickOpen();

    static void Register();
};
