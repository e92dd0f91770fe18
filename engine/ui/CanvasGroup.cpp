/*
 * Stores a group's alpha and flags a visual change when it changes or the group is switched on or
 * off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    if (alpha == value) return;
    alpha = value;
    UiRegistry::MarkVisualChange();
}

void CanvasGroup::OnEnable() { UiRegistry::MarkVisualChange(); }

void CanvasGroup::OnDisable() { UiRegistry::MarkVisualChange(); }

}  // namespace engine
