#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/TurnTabRewardConfig.h"

namespace Pim {

// One segment of the lucky wheel: the prize's icon and amount, and the highlight of the winner.
class TurntableItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> lblCount;
    engine::Ref<engine::SceneObject> select;

    // Shows an entry of the wheel table: cash for type 2, coins for type 1, the label left alone
    // for any other type. The amount stays on one line at every angle of the wheel.
    void InitItem(const TurnTabRewardData& data);

    static void Register();
};

}  // namespace Pim
