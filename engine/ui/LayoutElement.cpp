/*
 * Supplies the size overrides for one axis at a time and asks LayoutService for a rebuild whenever
 * a value changes or the component is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutService.h"

namespace engine {

LayoutSizeValues LayoutElement::LayoutSizesAlong(int axis) const {
    if (axis == 0) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

void LayoutElement::Set(float& field, float value) {
    // Setting the current value again asks for no rebuild.
    if (field == value) return;
    field = value;
    LayoutService::MarkForRebuild(Owner());
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout == value) return;
    ignoreLayout = value;
    LayoutService::MarkForRebuild(Owner());
}

void LayoutElement::OnEnable() { LayoutService::MarkForRebuild(Owner()); }

void LayoutElement::OnDisable() { LayoutService::MarkForRebuild(Owner()); }

}  // namespace engine
