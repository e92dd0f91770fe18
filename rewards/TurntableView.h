#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"
#include "frame/views/BaseUI.h"
#include "rewards/SpinWheelComponent.h"
#include "rewards/TurntableItem.h"
#include "state/TurnTabRewardConfig.h"

#include <vector>

namespace Pim {

// The lucky wheel "Turntable": one segment per entry of the wheel table, a prize drawn uniformly
// from every entry but the last, a spin that stops on it, and two seconds later the prize view.
class TurntableView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "Turntable";
    // Fewer entries cannot make a wheel that spins.
    static constexpr size_t MIN_ENTRIES = 3;

    engine::TemplatePtr preItem;
    engine::Ref<SpinWheelComponent> spinWheel;
    std::vector<TurnTabRewardData> config;
    std::vector<engine::Ref<TurntableItem>> items;
    int rewardIndex = -1;

    // Opens the wheel when the wheel table can serve it; otherwise logs an error and returns
    // false, and no view opens.
    static bool Open();
    // Whether a table can serve a wheel (with an error naming why not).
    static bool CanServe(const TurnTabRewardConfig& table);

    void OnFinishedSpin();

    static void Register();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void BuildWheel();
    engine::Routine ShowPrize(TurnTabRewardData prize);

    bool refused = false;
    bool finished = false;
};

}  // namespace Pim
