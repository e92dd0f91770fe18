/*
 * Runs one full-size mask that sits directly beneath a masked view and is shared by all of them.
 * InitMask() builds it hidden, SetTarget() shows it under a newly added view, and RemoveTarget()
 * moves it down or hides it. Both read the views' current sorting orders, so LayerManager must
 * have assigned or shifted those first.
 */
#include "frame/views/MaskManager.h"

#include "engine/core/RenderLayers.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/BaseConfig.h"
#include "frame/views/BaseUI.h"
#include "frame/views/UIManager.h"

#include <algorithm>
#include <climits>

namespace Pim {
namespace {

constexpr float FADE_SECONDS = 0.5f;
const engine::Color FADE_START{0, 0, 0, 0.2f};

}  // namespace

void MaskManager::InitMask(engine::SceneObject& viewLayer) {
    auto* object = engine::SceneObject::Create("UIMask", &viewLayer);
    object->SetLayer(engine::RenderLayers::UI);
    object->GetTransform().SetLocalScale(engine::Vec3::One());
    object->GetTransform().SetLocalPosition({});
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the mask over its whole parent,
    // whatever the parent's size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(0);
    object->AddComponent<engine::GraphicRaycaster>()->ignoreReversedGraphics = true;
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 0});
    auto* button = object->AddComponent<engine::Button>();
    button->SetInteractable(true);
    button->transition = engine::Selectable::Transition::None;
    button->onClick.Add([this] { OnClickMask(); }, nullptr);
    object->SetActive(false);
    mask = object;
    maskCanvas = canvas;
    imgMask = image;
    btnMask = button;
}

void MaskManager::SetTarget(BaseUI& view) {
    // Entries of destroyed views are dropped here, so they cannot keep the list from becoming
    // empty later.
    std::erase_if(uiPool, [](const engine::Ref<BaseUI>& masked) { return !masked; });
    uiPool.emplace_back(&view);
    if (!mask) return;
    mask->SetActive(true);
    // One below the view is still above the previous one, since orders are 5 apart: a view at 10
    // puts the mask at 9, over a view at 5.
    maskCanvas->SetSortingOrder(view.viewLayer() - 1);
    imgMask->SetColor(FADE_START);
    // A fade left from the previous target would go on writing the image colour alongside the new
    // one.
    fade.Kill();
    fade = engine::Tween::Tint(imgMask.Get(), BaseConfig::Instance().maskColor, FADE_SECONDS);
}

void MaskManager::RemoveTarget(BaseUI& view) {
    auto found = std::find(uiPool.begin(), uiPool.end(), &view);
    if (found == uiPool.end()) return;
    uiPool.erase(found);
    if (!mask) return;
    if (uiPool.empty()) {
        mask->SetActive(false);
        return;
    }
    int highest = INT_MIN;
    for (const auto& masked : uiPool)
        if (masked) highest = std::max(highest, masked->viewLayer());
    maskCanvas->SetSortingOrder(highest - 1);
    // Stops a running fade before the final colour is set, as its next update would overwrite that
    // colour.
    fade.Pause();
    imgMask->SetColor(BaseConfig::Instance().maskColor);
}

// Only the most recently added masked view can react to a click, and only if its parameters allow
// it. Otherwise the click does nothing, and views further down are not tried.
void MaskManager::OnClickMask() {
    if (uiPool.empty()) return;
    BaseUI* last = uiPool.back().Get();
    if (!last) return;
    const UIParam* param = UIManager::Instance().GetUIParam(last->Owner().Name());
    if (param && param->isMaskClickToClose) last->CloseView();
}

}  // namespace Pim
