#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// State colours a selectable multiplies into its target graphic (through the graphic's tint).
struct SelectableColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.784f, 0.784f, 0.784f, 1};
    Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
};

// Base of the interface controls: an interactable flag that canvas groups above can overrule, and a
// colour tint of a target graphic for the normal, pressed and disabled states.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own flag, and no canvas group above (up to one that ignores its parents) turns interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    Graphic* GetTargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition = Transition::ColorTint;
    SelectableColors colors;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void ApplyState();

private:
    bool interactable = true;
    bool pressed = false;
    Ref<Graphic> targetGraphic;
};

}  // namespace engine
