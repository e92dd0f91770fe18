#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a primary click flips it, its graphic (the check mark) shows only while it is on,
// and onValueChanged hears every change made by a click or SetIsOn. In a toggle group, turning one on
// turns the others off, and unless the group allows switching off, the last one on stays on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    ~Toggle() override;

    bool GetIsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Graphic* GetGraphic() const { return graphic.Get(); }
    void SetGraphic(Graphic* value);
    ToggleGroup* GetGroup() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    Signal<bool> onValueChanged;

    void OnPointerClick(const PointerEventData& eventData) override;
    bool TakesClicks() const override { return IsInteractable(); }

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
};

}  // namespace engine
