#pragma once

#include "engine/core/Object.h"
#include "frame/BaseUI.h"
#include "minigames/scratch/ScratchCardManager.h"

namespace Pim {

// The scratch-card game's screen, opened for the "ScratchCard" entrance.
class PimScratchCardView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "PimScratchCardView";

    engine::Ref<ScratchCardManager> manager;

    void OnClickCloseView();

    static void Register();

protected:
    void OnAwake() override;
    void OnOpen() override;
    // Keeps the whole view scaled so the design resolution fits its layer (FitScratchViewToLayer).
    void LateUpdate() override;
};

}  // namespace Pim
