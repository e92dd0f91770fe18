#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Pim {

// One line of the slot's reward pop-up: the symbol's icon and the amount.
class PimSlotRewardItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> lblAmount;

    // Cash (2) as cash text with its unit, coins (1) as coin text after a "+".
    void SetReward(int type, float reward, engine::SpriteRef sp);

    static void Register();
};

}  // namespace Pim
