/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and both public setters end
 * in Set, which may refuse a change, then shows the mark, lets the group turn the others off and
 * raises the signal last. Joining a group goes through Set as well when another member is already
 * on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
}

void Toggle::SetGraphic(Graphic* value) {
    if (Graphic* old = graphic.Get(); old && old != value) old->SetTint({1, 1, 1, 1});
    graphic = value;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = value;
    if (!value) return;
    value->Register(*this);
    if (isOn && value->AnyOtherOn(*this)) Set(false, true);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group.Get();
    const bool groupActive = g && g->IsActiveAndEnabled();
    if (!value && isOn && groupActive && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
    if (value == isOn) return;
    // Stored before the group is told, so that the others see this toggle as on and their own
    // switch-off is not refused.
    isOn = value;
    ShowGraphic();
    if (isOn && groupActive) g->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetTint({1, 1, 1, isOn ? 1.0f : 0.0f});
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (!eventData.IsPrimary() || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace engine
