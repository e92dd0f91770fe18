/*
 * Runs the action bound on playNode's PimScratchCardGamePlay, then closes the scratch-card view. A
 * missing node, component or action is passed over without a log line, and the view still closes.
 */
#include "minigames/scratch/PimScratchCardPlayPanel.h"

#include "engine/template/ComponentType.h"
#include "frame/views/UIManager.h"
#include "minigames/scratch/PimScratchCardGamePlay.h"
#include "minigames/scratch/PimScratchCardView.h"

namespace Pim {

void PimScratchCardPlayPanel::Register() {
    engine::ComponentTypes::Register<PimScratchCardPlayPanel>(
        "PimScratchCardPlayPanel", engine::FieldSet<PimScratchCardPlayPanel>()
                                       .Add("root", &PimScratchCardPlayPanel::root)
                                       .Add("playNode", &PimScratchCardPlayPanel::playNode))
        .Method("OnClickPlay", &PimScratchCardPlayPanel::OnClickPlay);
}

void PimScratchCardPlayPanel::OnClickPlay() {
    if (playNode) {
        if (auto* play = playNode->GetComponent<PimScratchCardGamePlay>(); play && play->playCallback)
            play->playCallback();
    }
    // Closing comes last, so the action runs while this view is still open.
    UIManager::Instance().Close(PimScratchCardView::VIEW_NAME);
}

}  // namespace Pim
