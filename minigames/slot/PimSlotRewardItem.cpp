/*
 * Fills one line of the reward pop-up with a symbol's icon and an amount formatted for its reward
 * kind; PimSlotRewardView calls it for the lines it creates.
 */
#include "minigames/slot/PimSlotRewardItem.h"

#include "engine/template/ComponentType.h"
#include "engine/template/LinkCodecs.h"
#include "frame/util/UnitFormat.h"
#include "minigames/slot/SlotTypes.h"

#include <utility>

namespace Pim {

void PimSlotRewardItem::Register() {
    engine::ComponentTypes::Register<PimSlotRewardItem>("PimSlotRewardItem",
                                                        engine::FieldSet<PimSlotRewardItem>()
                                                            .Add("icon", &PimSlotRewardItem::icon)
                                                            .Add("lblAmount", &PimSlotRewardItem::lblAmount));
}

void PimSlotRewardItem::SetReward(int type, float reward, engine::SpriteRef sp) {
    if (icon) {
        // The sprite goes in first, because the native size is that of the current sprite.
        icon->SetSprite(std::move(sp));
        icon->SetNativeSize();
    }
    if (!lblAmount) return;
    // A type that is neither cash nor coin leaves the label's text as it was.
    if (type == static_cast<int>(PimRewardType::Cash)) lblAmount->SetText(UnitFormat::ToCash(reward, true));
    else if (type == static_cast<int>(PimRewardType::Coin))
        lblAmount->SetText(UnitFormat::ToCoin(reward, "+"));
}

}  // namespace Pim
