/*
 * Tracks whether a control is pressed and usable, and shows that as a tint on its target graphic.
 * Pointer, enable and setter calls update the flags and end in ApplyState, which picks disabled
 * over pressed over normal.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Without this, switching the control back on would show it as still pressed.
    if (!interactable) pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* node = &Owner(); node; node = node->Parent()) {
        bool stop = false;
        for (const auto* group : node->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->interactable) return false;
            // The walk stops only after this object's other groups have been looked at, so one of
            // them can still turn interaction off.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic returns to white, or it would keep the last state's tint.
    if (Graphic* old = targetGraphic.Get(); old && old != graphic) old->SetTint({1, 1, 1, 1});
    targetGraphic = graphic;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (!eventData.IsPrimary() || !IsInteractable()) return;
    pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    // Interactability is not asked here, so a press still ends if a group was turned off
    // meanwhile.
    if (!eventData.IsPrimary()) return;
    pressed = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pressed = false;
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint) return;
    if (!IsInteractable()) graphic->SetTint(colors.disabled);
    else if (pressed) graphic->SetTint(colors.pressed);
    else graphic->SetTint(colors.normal);
}

}  // namespace engine
