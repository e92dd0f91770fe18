#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Template.h"
#include "frame/views/BaseUI.h"
#include "minigames/slot/SlotTypes.h"

#include <array>
#include <functional>
#include <vector>

namespace Pim {

// The slot's reward pop-up: one line per amount of the spin. Setting the lines credits the
// model's pending spin (cash as one cash credit, coins as one coin credit); closing it counts
// the spin.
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

    static void Register();

protected:
    void OnAwake() override;
    void LateUpdate() override;

private:
    bool closed = false;
};

}  // namespace Pim
