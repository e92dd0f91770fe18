#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace Pim {

// What both animated buttons share: a primary click, while interactable and not locked, locks
// the button for 0.5 s and presses it; the press sets the animator's trigger (a button without an
// animator squeezes itself briefly instead), raises pressed at once and runs onClick 0.1 s later,
// so the player sees the press before the screen changes.
class AnimatedPress : public engine::Component, public engine::PointerClickHandler {
public:
    using ButtonClickedEvent = engine::Signal<>;

    bool interactable = true;
    ButtonClickedEvent m_onClick;
    // Raised at the press itself, for what must stand still at the moment of the tap (onClick
    // comes 0.1 s later).
    ButtonClickedEvent pressed;
    engine::Ref<engine::Animator> buttonAnimator;
    bool blockInput = false;

    ButtonClickedEvent& onClick() { return m_onClick; }
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    bool TakesClicks() const override { return interactable && !blockInput; }

protected:
    void OnEnable() override;
    // The sound of a press, if any, and the animator trigger it sets.
    virtual void PlayClick() {}
    virtual std::string TriggerName() const { return "Pressed"; }

    engine::SequenceHandle squeeze;

private:
    void Press();
    engine::Routine UnlockLater();
    engine::Routine InvokeLater();
};

// The framework's animated button: a click sound through the sound service, a trigger of its
// own choosing, and on disable it comes back unlocked and at its normal size.
class ButtonAnimated : public AnimatedPress {
public:
    std::string clickSound = "Audio/Sound/click";
    bool playSound = true;
    std::string triggerName = "Pressed";

    static void Register();

protected:
    void PlayClick() override;
    std::string TriggerName() const override { return triggerName; }
    void OnDisable() override;
};

}  // namespace Pim

namespace Quillon::Core {

// The puzzle kit's animated button: silent, always the trigger "Pressed", nothing on disable.
class ButtonAnimated : public Pim::AnimatedPress {
public:
    static void Register();
};

}  // namespace Quillon::Core
