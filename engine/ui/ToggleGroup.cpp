/*
 * Tracks the member toggles as Refs and answers which are on. It changes no toggle's state itself
 * but calls back into Toggle::Set, which asks AnyOtherOn before letting a member go off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(&toggle)) == toggles.end())
        toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return t.Identity() == &toggle || !t.Get(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->GetIsOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles)
        if (t && t->GetIsOn()) on.push_back(t.Get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // With the flag raised, Set lets even the last toggle go off; the earlier value is put back at
    // the end.
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // Callbacks run by Set may register or unregister toggles, so the walk uses a copy.
    const auto copy = toggles;
    for (const auto& t : copy)
        if (Toggle* toggle = t.Get()) toggle->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    const auto copy = toggles;
    for (const auto& t : copy)
        if (Toggle* toggle = t.Get(); toggle && toggle != &on && toggle->GetIsOn())
            toggle->Set(false, notify);
}

}  // namespace engine
