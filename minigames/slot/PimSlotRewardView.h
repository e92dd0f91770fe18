#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Template.h"
#include "frame/BaseUI.h"
#include "minigames/slot/SlotTypes.h"

#include <array>
#include <functional>
#include <vector>

namespace Pim {

// The slot's reward pop-up: one line per amount of the spin, credited when the lines are set (cash
// as one cash credit, coins as one coin credit). Closing it counts the spin.
class PimSlotRewardView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "PimSlotRewardView";

    engine::TemplatePtr preItem;
    engine::Ref<engine::SceneObject> container;

    engine::SpriteAtlas::Ptr atlas;
    std::function<void()> callback;
    std::vector<PimRewardType> rewardTypes;
    std::vector<float> rewards;

    // types[i] is [reward type, symbol id] of amount rewards[i]; callback runs on close.
    void SetReward(const std::vector<std::array<int, 2>>& types, const std::vector<float>& amounts,
                   std::function<void()> onClose);
    void OnClickClose();

    // Credits the amounts, each currency once: the cash lines through the host, the coin lines to
    // the wallet's coins; the model hears each currency credited.
    static void Credit(const std::vector<std::array<int, 2>>& types, const std::vector<float>& amounts);

    static void Register();

protected:
    void OnAwake() override;

private:
    bool credited = false;
    bool closed = false;
};

}  // namespace Pim
