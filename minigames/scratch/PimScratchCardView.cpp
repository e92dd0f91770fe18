/*
 * Starts the card manager when the view wakes, reports the page when it opens and refits it on
 * each late update. Closing reports the click, steps the host back if needed, closes the view and
 * then asks for an interstitial advertisement.
 */
#include "minigames/scratch/PimScratchCardView.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "frame/entrance/EntranceRouting.h"
#include "frame/views/UIManager.h"
#include "frame/views/ViewFit.h"
#include "host/NativePlatform.h"

namespace Pim {
namespace {

constexpr const char* PAGE = "刮刮卡";

}  // namespace

void PimScratchCardView::Register() {
    engine::ComponentTypes::Register<PimScratchCardView>("PimScratchCardView",
                                                         engine::FieldSet<PimScratchCardView>()
                                                             .Inherit(BaseUI::Fields())
                                                             .Add("manager", &PimScratchCardView::manager))
        .Method("OnClickCloseView", &PimScratchCardView::OnClickCloseView);
}

void PimScratchCardView::OnAwake() {
    // Without a manager the view still opens and can be closed; only the game is not started.
    if (!manager) {
        engine::Log::Error("PimScratchCardView: the view has no ScratchCardManager; no card is shown");
        return;
    }
    manager->StartGame();
}

void PimScratchCardView::OnOpen() { NativePlatform::Instance().TracePageExposure(PAGE, PAGE); }

void PimScratchCardView::LateUpdate() { FitViewToLayer(Owner()); }

void PimScratchCardView::OnClickCloseView() {
    NativePlatform& host = NativePlatform::Instance();
    host.TraceElementClick(PAGE, "退出刮卡");
    // Decided before the view closes: BackStep is called only when there is no entrance view to
    // fall back to.
    if (!EntranceRouting::ReturnsToEntranceView(VIEW_NAME)) host.BackStep();
    UIManager::Instance().Close(VIEW_NAME);
    // The callback is empty because nothing here waits for the advertisement.
    host.ShowInterstitialAd("刮刮卡弹窗", {});
}

}  // namespace Pim
