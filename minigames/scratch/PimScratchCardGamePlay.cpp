/*
 * Opens a view by the name a template binds, checking first that the name is registered, so that
 * an unknown one ends in an error line and not in Show. Register exposes playCallback as a field
 * and OpenView as a bindable method.
 */
#include "minigames/scratch/PimScratchCardGamePlay.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "frame/views/BaseUI.h"
#include "frame/views/UIManager.h"

namespace Pim {

void PimScratchCardGamePlay::Register() {
    engine::ComponentTypes::Register<PimScratchCardGamePlay>(
        "PimScratchCardGamePlay",
        engine::FieldSet<PimScratchCardGamePlay>().Add("playCallback", &PimScratchCardGamePlay::playCallback))
        .Method("OpenView", &PimScratchCardGamePlay::OpenView);
}

void PimScratchCardGamePlay::OpenView(const std::string& viewName) {
    if (!UIManager::Instance().GetUIParam(viewName)) {
        engine::Log::Error("PimScratchCardGamePlay: no view is registered as " + viewName);
        return;
    }
    UIManager::Instance().Show<BaseUI>(viewName);
}

}  // namespace Pim
