/*
 * Stretches a view's root over its parent and has FitViewToLayer scale it for designSize, keeping
 * the factor that comes back.
 */
#include "common/PopupScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/ViewFit.h"

namespace Pim {

void PopupScaler::Register() {
    engine::ComponentTypes::Register<PopupScaler>(
        "PopupScaler", engine::FieldSet<PopupScaler>().Add("designSize", &PopupScaler::designSize));
}

void PopupScaler::Apply() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Corner anchors tie the root's size to its parent, and the central pivot makes scaling act
    // about the middle.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    factor = FitViewToLayer(Owner(), designSize);
}

}  // namespace Pim
