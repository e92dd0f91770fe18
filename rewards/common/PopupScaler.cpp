/*
 * Shrinks a popup designed for a given size until it fits its parent, while its scaled rectangle
 * still covers the whole parent.
 */
#include "rewards/common/PopupScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Pim {

void PopupScaler::Register() {
    engine::ComponentTypes::Register<PopupScaler>(
        "PopupScaler", engine::FieldSet<PopupScaler>().Add("designSize", &PopupScaler::designSize));
}

void PopupScaler::Apply() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::SceneObject* parent = Owner().Parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    const engine::Vec2 layer = parentRect->Rect().Size();
    // Guards the divisions below; a parent without a size yet leaves the popup as it was.
    if (layer.x <= 0 || layer.y <= 0 || designSize.x <= 0 || designSize.y <= 0) return;
    // The tighter axis wins and 1 is the cap, so a larger parent never enlarges the popup. A
    // design of 1000 x 2000 in a parent of 800 x 1800 gives min(1, 0.8, 0.9) = 0.8.
    factor = std::min({1.0f, layer.x / designSize.x, layer.y / designSize.y});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // With stretched anchors this is the size added to the parent's. In the same example it is 200
    // x 450, making 1000 x 2250, which scaled by 0.8 is again 800 x 1800.
    rect->SetSizeDelta({layer.x / factor - layer.x, layer.y / factor - layer.y});
    if (GetTransform().LocalScale() != engine::Vec3{factor, factor, 1})
        GetTransform().SetLocalScale({factor, factor, 1});
}

}  // namespace Pim
