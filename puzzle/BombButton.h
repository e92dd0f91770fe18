#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "state/BoosterType.h"

// A booster button of the puzzle view: it shows its booster's stock and, pressed, arms its booster
// on the puzzle view it belongs to.
class BombButton : public engine::Component {
public:
    BoosterType boosterType = BoosterType::Dynamite;
    engine::Ref<engine::SceneObject> amountGroup_Obj;
    engine::Ref<engine::SceneObject> moreGroup_Obj;
    engine::Ref<engine::Text> amount_Text;

    // Shows amount in decimal.
    void UpdateAmount(int amount);
    // The press: the bomb button arms the bomb, any other the change-all, on the puzzle view above it.
    void Press();

    static void Register();
};
