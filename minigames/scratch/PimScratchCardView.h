#pragma once

#include "engine/core/Object.h"
#include "frame/views/BaseUI.h"
#include "minigames/scratch/ScratchCardManager.h"

namespace Pim {

// The scratch-card game's screen, opened for the "ScratchCard" entrance and from the puzzle. A
// switch of entrance closes it through CloseView: a card is counted only once it is scratched.
class PimScratchCardView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "PimScratchCardView";

    engine::Ref<ScratchCardManager> manager;

    // The close button. Opened over the host's entrance view (from the puzzle), the game closes
    // back to it; as the entrance, it asks the host to go back.
    void OnClickCloseView();

    static void Register();

protected:
    void OnAwake() override;
    void OnOpen() override;
    // Keeps the whole view scaled so the design resolution fits its layer (FitViewToLayer).
    void LateUpdate() override;
};

}  // namespace Pim
