/*
 * Computes one uniform scale for a view and enlarges its rectangle to make up for it.
 */
#include "frame/views/ViewFit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/BaseConfig.h"

#include <algorithm>

namespace Pim {

float FitViewToLayer(engine::SceneObject& view, engine::Vec2 design) {
    auto* rect = view.GetComponent<engine::RectTransform>();
    const engine::SceneObject* layer = view.Parent();
    const auto* room = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    // Written as a negated test so that NaN sizes are turned away along with zero and negative
    // ones.
    if (!rect || !room || !(design.x > 0 && design.y > 0)) return 1;
    const engine::Vec2 area = room->Rect().Size();
    if (!(area.x > 0 && area.y > 0)) return 1;
    // A design of 1000 by 2000 in an area of 800 by 2000 gives 0.8; the view then grows by 200 and
    // 500 to 1000 by 2500, which at 0.8 covers the area exactly.
    const float scale = std::min({1.0f, area.x / design.x, area.y / design.y});
    engine::Transform& transform = view.GetTransform();
    if (!(transform.LocalScale() == engine::Vec3{scale, scale, 1}))
        transform.SetLocalScale({scale, scale, 1});
    // Stretched over the layer, the view grows by what the scale takes away.
    const engine::Vec2 grown{area.x / scale - area.x, area.y / scale - area.y};
    if (!(rect->SizeDelta() == grown)) rect->SetSizeDelta(grown);
    return scale;
}

float FitViewToLayer(engine::SceneObject& view) {
    return FitViewToLayer(view, BaseConfig::Instance().designResolution);
}

}  // namespace Pim
