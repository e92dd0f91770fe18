/*
 * Fills one card with a prize, passes turn requests to the card's turner and hands taps to a
 * callback. InitData has to come before a tap can do anything, since OnClickOpen passes on the
 * data and callback stored there. The owner sets canClick; no method of the card changes it, so a
 * card stays open to taps until its owner closes it.
 */
#include "rewards/CardItem.h"

#include "engine/template/ComponentType.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/TemplateFields.h"
#include "frame/util/UnitFormat.h"

#include <utility>

void CardItem::Register() {
    engine::ComponentTypes::Register<CardItem>("CardItem", engine::FieldSet<CardItem>()
                                                               .Add("icon", &CardItem::icon)
                                                               .Add("lblReward", &CardItem::lblReward)
                                                               .Add("video", &CardItem::video)
                                                               .Add("card", &CardItem::card))
        .Method("OnClickOpen", &CardItem::OnClickOpen);
}

void CardItem::InitData(const Pim::StarBoxRewardData& prize, ClickCallback callback) {
    // Kept as a copy because the tap comes later, when the list that LoadCard dealt from is gone.
    data = prize;
    clickCallback = std::move(callback);
    ShowVieo(false);
    if (lblReward) {
        lblReward->SetText(prize.Type == Pim::CardRewardType::Cash
                               ? Pim::UnitFormat::ToAuditCash(prize.Reward, true, "", "")
                               : Pim::UnitFormat::ToCoin(prize.Reward, ""));
    }
    if (icon) {
        icon->SetSprite(engine::SpriteAtlas::LoadSprite("Atlas/Common#" + prize.Icon));
        // Takes its size from the sprite just set, so it has to follow SetSprite; IconScale then
        // scales that size.
        icon->SetNativeSize();
        icon->Owner().GetTransform().SetLocalScale({prize.IconScale, prize.IconScale, 1});
    }
}

void CardItem::ToFront(std::function<void()> callback) {
    if (card) card->StartFront(std::move(callback));
    else if (callback) callback();
}

void CardItem::ToBack(std::function<void()> callback) {
    if (card) card->StartBack(std::move(callback));
    else if (callback) callback();
}

void CardItem::ShowVieo(bool isShow) {
    if (video) video->SetActive(isShow);
}

void CardItem::OnClickOpen() {
    // Calling an empty std::function would throw, so the callback is tested as well as the flag.
    if (canClick && clickCallback) clickCallback(*this, data);
}
