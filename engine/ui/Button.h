#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Runs its onClick listeners on a primary click while it is active, enabled and interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    bool TakesClicks() const override { return IsInteractable(); }
};

}  // namespace engine
