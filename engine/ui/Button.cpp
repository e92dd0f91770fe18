/*
 * Turns a pointer click into one onClick signal, or drops it silently.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (!eventData.IsPrimary() || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine
