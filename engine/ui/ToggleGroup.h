#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // Whether clicking the toggle that is on may leave none on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns every other toggle off after one was turned on.
    void TurnOthersOff(const Toggle& on, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
