#include "minigames/scratch/PimScratchCardView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/ui/RectTransform.h"
#include "frame/BaseConfig.h"
#include "frame/UIManager.h"
#include "host/NativePlatform.h"

#include <algorithm>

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
    if (!manager) {
        engine::Log::Error("PimScratchCardView: the view has no ScratchCardManager; no card is shown");
        return;
    }
    manager->StartGame();
}

void PimScratchCardView::OnOpen() { NativePlatform::Instance().TracePageExposure(PAGE, PAGE); }

void PimScratchCardView::LateUpdate() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::SceneObject* layer = Owner().Parent();
    const auto* room = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vec2 design = BaseConfig::Instance().designResolution;
    if (!rect || !room || !(design.x > 0 && design.y > 0)) return;
    const engine::Vec2 area = room->Rect().Size();
    if (!(area.x > 0 && area.y > 0)) return;
    const float scale = std::min({1.0f, area.x / design.x, area.y / design.y});
    engine::Transform& transform = Owner().GetTransform();
    if (!(transform.LocalScale() == engine::Vec3{scale, scale, 1}))
        transform.SetLocalScale({scale, scale, 1});
    // Stretched over the layer, the view grows by what the scale takes away.
    const engine::Vec2 grown = area * (1 / scale) - area;
    if (!(rect->SizeDelta() == grown)) rect->SetSizeDelta(grown);
}

void PimScratchCardView::OnClickCloseView() {
    NativePlatform& host = NativePlatform::Instance();
    host.TraceElementClick(PAGE, "退出刮卡");
    host.BackStep();
    UIManager::Instance().Close(VIEW_NAME);
    host.ShowInterstitialAd("刮刮卡弹窗", {});
}

}  // namespace Pim
