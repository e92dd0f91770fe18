/*
 * Computes one uniform scale, at most 1, from layer and design size, then widens the view's size
 * delta to make up for it.
 */
#include "frame/ViewFit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/BaseConfig.h"

#include <algorithm>

namespace Pim {

void FitViewToLayer(engine::SceneObject& view) {
    auto* rect = view.GetComponent<engine::RectTransform>();
    const engine::SceneObject* layer = view.Parent();
    const auto* room = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vec2 design = BaseConfig::Instance().designResolution;
    if (!rect || !room || !(design.x > 0 && design.y > 0)) return;
    const engine::Vec2 area = room->Rect().Size();
    // A zero side would give scale 0 and divide by zero in the growth below.
    if (!(area.x > 0 && area.y > 0)) return;
    // With design 1080x1920 and layer 540x1920 the scale is 0.5, and the size grows by 540x1920.
    const float scale = std::min({1.0f, area.x / design.x, area.y / design.y});
    engine::Transform& transform = view.GetTransform();
    if (!(transform.LocalScale() == engine::Vec3{scale, scale, 1}))
        transform.SetLocalScale({scale, scale, 1});
    // Stretched over the layer, the view grows by what the scale takes away.
    const engine::Vec2 grown = area * (1 / scale) - area;
    if (!(rect->SizeDelta() == grown)) rect->SetSizeDelta(grown);
}

}  // namespace Pim
