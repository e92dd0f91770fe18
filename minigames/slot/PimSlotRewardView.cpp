/*
 * Builds the slot's reward pop-up and settles the spin it lists in two steps. SetReward makes a
 * line from preItem for each amount and has the model credit its pending spin at once.
 * OnClickClose later completes that spin, closes the view and runs the callback kept by SetReward.
 */
#include "minigames/slot/PimSlotRewardView.h"

#include "engine/template/ComponentType.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "frame/views/ViewFit.h"
#include "host/NativePlatform.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotRewardItem.h"

#include <utility>

namespace Pim {

void PimSlotRewardView::Register() {
    engine::ComponentTypes::Register<PimSlotRewardView>("PimSlotRewardView",
                                                        engine::FieldSet<PimSlotRewardView>()
                                                            .Inherit(BaseUI::Fields())
                                                            .Add("preItem", &PimSlotRewardView::preItem)
                                                            .Add("container", &PimSlotRewardView::container))
        .Method("OnClickClose", &PimSlotRewardView::OnClickClose);
}

void PimSlotRewardView::OnAwake() {
    atlas = engine::SpriteAtlas::Load("Atlas/Slot");
    SoundManager::Instance().PlaySound("Audio/Sound/appear");
}

void PimSlotRewardView::LateUpdate() { FitViewToLayer(Owner()); }

void PimSlotRewardView::SetReward(const std::vector<std::array<int, 2>>& types,
                                  const std::vector<float>& amounts, std::function<void()> onClose) {
    rewards = amounts;
    callback = std::move(onClose);
    rewardTypes.clear();
    // A type without an amount, or an amount without a type, gets no line: 3 types and 2 amounts
    // make 2 lines.
    const size_t count = std::min(types.size(), amounts.size());
    for (size_t i = 0; i < count; ++i) {
        const auto type = static_cast<PimRewardType>(types[i][0]);
        rewardTypes.push_back(type);
        // The type is recorded before this check, so rewardTypes is filled even when no line can
        // be made.
        if (!preItem || !container) continue;
        engine::SceneObject* line = preItem->Instantiate(container.Get());
        if (!line) continue;
        line->GetTransform().SetLocalScale({1, 1, 1});
        const RellItem* symbol = PimSlotConfig::Instance().GetItem(types[i][1]);
        // An unknown symbol id or an unloaded atlas gives a null sprite; the line still gets its
        // amount.
        engine::SpriteRef sprite = symbol && atlas ? atlas->GetSprite(symbol->Icon) : nullptr;
        if (auto* item = line->GetComponent<PimSlotRewardItem>())
            item->SetReward(types[i][0], amounts[i], sprite);
    }
    PimSlotModel::Instance().CreditPendingSpin();
}

void PimSlotRewardView::OnClickClose() {
    // A second press must not complete the spin or run the callback again.
    if (closed) return;
    closed = true;
    PimSlotModel::Instance().CompletePendingSpin();
    CloseView();
    if (callback) callback();
    SoundManager::Instance().PlaySound("Audio/Sound/click");
    NativePlatform::Instance().ShowInterstitialAd("老虎机奖励弹窗", {});
}

}  // namespace Pim
