/*
 * Reports a visual change when the mask is enabled or disabled.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

void RectMask2D::OnEnable() { UiRegistry::MarkVisualChange(); }

void RectMask2D::OnDisable() { UiRegistry::MarkVisualChange(); }

}  // namespace engine
