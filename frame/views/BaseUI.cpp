/*
 * Drives a view from creation to removal. Awake() finds the components and turns input off,
 * Start() runs the opening, and Opened() turns input on, either at once or when the zoom ends.
 * CloseView() reverses this and ends in DoClose(), which passes the view to UIManager. The closing
 * flag ties the two paths together, and one tween handle serves both animations. The owner's name
 * is the key for the view's parameters and for its removal.
 */
#include "frame/views/BaseUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "frame/views/UIManager.h"

namespace Pim {
namespace {

constexpr float ANIMATION_SECONDS = 0.5f;

}  // namespace

const engine::FieldSet<BaseUI>& BaseUI::Fields() {
    static const auto fields = engine::FieldSet<BaseUI>()
                                   .Add("animationRoot", &BaseUI::animationRoot)
                                   .Add("onOpenEvent", &BaseUI::onOpenEvent)
                                   .Add("onCloseEvent", &BaseUI::onCloseEvent);
    return fields;
}

int BaseUI::viewLayer() const { return canvas ? canvas->GetSortingOrder() : 0; }

// Without a canvas the order is dropped, and the getter goes on returning 0.
void BaseUI::viewLayer(int layer) {
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(layer);
}

void BaseUI::EnableGraphicRaycaster(bool isEnable) {
    if (raycaster) raycaster->SetEnabled(isEnable);
}

void BaseUI::Awake() {
    // Falling back to the view's own object makes the zoom scale the whole view.
    if (!animationRoot) animationRoot = &Owner();
    canvas = Owner().GetComponent<engine::Canvas>();
    raycaster = Owner().GetComponent<engine::GraphicRaycaster>();
    EnableGraphicRaycaster(false);
    OnAwake();
}

void BaseUI::Start() {
    if (closing) {
        // Closed before its first frame: the close under way replaces the opening.
        OnStart();
        return;
    }
    if (onOpenEvent) onOpenEvent();
    OnStart();
    const UIParam* param = UIManager::Instance().GetUIParam(Owner().Name());
    if (param && param->openAnimation != UIAnimationType::NONE && animationRoot) {
        // An animation root below the view's own object scales alone; the view itself is shown.
        if (animationRoot.Get() != &Owner()) Owner().GetTransform().SetLocalScale(engine::Vec3::One());
        // The zoom grows from zero to full size, and input stays off until its completion callback
        // reaches Opened().
        animationRoot->GetTransform().SetLocalScale({0, 0, 0});
        animation = engine::Tween::Scale(animationRoot.Get(), 1.0f, ANIMATION_SECONDS)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete([this] { Opened(); });
        return;
    }
    Owner().GetTransform().SetLocalScale(engine::Vec3::One());
    Opened();
}

void BaseUI::Opened() {
    // onOpenEvent or OnStart() may call CloseView() while Start() is still running, so an opening
    // without animation can arrive here with the close already begun.
    if (closing) return;
    opened = true;
    EnableGraphicRaycaster(true);
    OnOpen();
}

void BaseUI::CloseView() {
    // Set before onCloseEvent and the hooks run, so that code called from them already sees
    // IsClosing() as true.
    closing = true;
    // An opening zoom still under way must not finish and open the view.
    animation.Kill();
    if (onCloseEvent) onCloseEvent();
    EnableGraphicRaycaster(false);
    const UIParam* param = UIManager::Instance().GetUIParam(Owner().Name());
    if (!param || param->closeAnimation == UIAnimationType::NONE || !animationRoot) {
        DoClose();
        return;
    }
    // A killed opening zoom may have left the root at a partial scale, so the closing zoom is made
    // to start from full size.
    animationRoot->GetTransform().SetLocalScale(engine::Vec3::One());
    animation = engine::Tween::Scale(animationRoot.Get(), 0.0f, ANIMATION_SECONDS)
                    .SetEase(engine::Ease::InOutBack)
                    .OnComplete([this] { DoClose(); });
}

void BaseUI::DoClose() {
    // The hook runs before the manager is asked to remove the view, so derived cleanup comes
    // first.
    OnClose();
    UIManager::Instance().DoClose(Owner().Name());
}

}  // namespace Pim
