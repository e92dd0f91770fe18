/*
 * Registers the manager, the card, the view, the out-of-stock panel and its play action together,
 * so one call covers them before a template that names them is loaded.
 */
#include "minigames/scratch/ScratchCardComponents.h"

#include "engine/template/Codec.h"
#include "minigames/scratch/PimScratchCardGamePlay.h"
#include "minigames/scratch/PimScratchCardPlayPanel.h"
#include "minigames/scratch/PimScratchCardView.h"
#include "minigames/scratch/ScratchCardManager.h"
#include "minigames/scratch/ScratchCardUI.h"

namespace Pim {

void RegisterScratchCardComponents() {
    ScratchCardManager::Register();
    ScratchCardUI::Register();
    PimScratchCardView::Register();
    PimScratchCardPlayPanel::Register();
    PimScratchCardGamePlay::Register();
}

}  // namespace Pim
