#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/EnumCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"

#include <span>

// The purchase popup "BuyItem" of a booster whose stock is empty: a rewarded video adds five of
// that booster. Its close button shows two seconds after it opens.
class BuyItemView : public Pim::BaseUI {
public:
    // The reward kinds of the reward tables that this popup sells.
    enum class RewardType { Cash = 1, ChangeItem = 2, BoomItem = 3, Coin = 4 };

    static constexpr const char* VIEW_NAME = "BuyItem";
    // Boosters a watched video adds.
    static constexpr int VIDEO_AMOUNT = 5;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::SceneObject> CloseBtn;
    RewardType rewardType = RewardType::BoomItem;
    // The pending timer that shows the close button; 0 when there is none.
    int timerId = 0;

    void SetParams(RewardType type);
    void Init();
    void GetItemClick();
    void ClickClose();

    static void Register();

protected:
    // Shows the popup for its template's reward type until SetParams names another.
    void OnAwake() override;
    void OnClose() override;

private:
    void StopCloseTimer();
};

inline constexpr engine::EnumMember<BuyItemView::RewardType> BUY_ITEM_REWARD_TYPES[] = {
    {"Cash", BuyItemView::RewardType::Cash},
    {"ChangeItem", BuyItemView::RewardType::ChangeItem},
    {"BoomItem", BuyItemView::RewardType::BoomItem},
    {"Coin", BuyItemView::RewardType::Coin}};
constexpr std::span<const engine::EnumMember<BuyItemView::RewardType>> EnumMembers(BuyItemView::RewardType) {
    return BUY_ITEM_REWARD_TYPES;
}
