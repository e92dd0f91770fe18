#pragma once

#include "engine/core/Object.h"
#include "frame/BaseUI.h"
#include "minigames/scratch/ScratchCardManager.h"

namespace Pim {

// The scratch-card game's screen, opened for the "ScratchCard" entrance. It is scaled as a whole
// so that the design resolution fits inside its layer and sized to fill the layer at that scale: a
// screen wider or taller than the design shows the whole design with more backdrop around it.
class PimScratchCardView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "PimScratchCardView";

    engine::Ref<ScratchCardManager> manager;

    void OnClickCloseView();

    static void Register();

protected:
    void OnAwake() override;
    void OnOpen() override;
    void LateUpdate() override;
};

}  // namespace Pim
