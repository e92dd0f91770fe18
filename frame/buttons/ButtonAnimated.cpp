/*
 * Turns a primary click into one visible press followed by a delayed action. An accepted click
 * sets blockInput and gives its feedback at once; then two routines run side by side, one raising
 * m_onClick after 0.1 s and the other clearing blockInput after 0.5 s. Further clicks are dropped
 * while the flag is set. Both button types register through PressFields and so take the same basic
 * fields.
 */
#include "frame/buttons/ButtonAnimated.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/tween/Tween.h"
#include "frame/sound/SoundManager.h"

namespace Pim {
namespace {

constexpr double LOCK_SECONDS = 0.5;
constexpr double ACTION_DELAY_SECONDS = 0.1;

// The fields both buttons give templates; onClick adds the template's action as a listener.
template <class T>
engine::FieldSet<T> PressFields() {
    return engine::FieldSet<T>()
        .Add("interactable", &T::interactable)
        .template Setter<engine::TemplateAction>("onClick", [](T& button, engine::TemplateAction action) {
            // An empty action adds no listener; the button itself is passed as the listener's
            // owner.
            if (action) button.m_onClick.Add(std::move(action), &button);
        });
}

}  // namespace

void AnimatedPress::OnEnable() {
    // An animator assigned beforehand is kept. If none is found either, the press falls back to
    // the squeeze.
    if (!buttonAnimator) buttonAnimator = Owner().GetComponent<engine::Animator>();
}

void AnimatedPress::OnPointerClick(const engine::PointerEventData& eventData) {
    if (!eventData.IsPrimary() || !interactable || blockInput) return;
    blockInput = true;
    Press();
    StartRoutine(UnlockLater());
}

void AnimatedPress::Press() {
    if (!IsActiveAndEnabled()) return;
    PlayClick();
    if (engine::Animator* animator = buttonAnimator.Get()) {
        animator->SetTrigger(TriggerName());
    } else {
        // A squeeze still running would compete with the new one for the same scale.
        squeeze.Kill();
        squeeze = engine::Tween::Sequence()
                      .Append(engine::Tween::Scale(&Owner(), 0.9f, 0.05f))
                      .Append(engine::Tween::Scale(&Owner(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack));
    }
    pressed.Raise();
    StartRoutine(InvokeLater());
}

engine::Routine AnimatedPress::UnlockLater() {
    co_await engine::WaitSeconds{LOCK_SECONDS};
    blockInput = false;
}

engine::Routine AnimatedPress::InvokeLater() {
    co_await engine::WaitSeconds{ACTION_DELAY_SECONDS};
    m_onClick.Raise();
}

void ButtonAnimated::PlayClick() {
    if (playSound && !clickSound.empty()) SoundManager::Instance().PlaySound(clickSound);
}

void ButtonAnimated::OnDisable() {
    // Unlocking here means the button comes back usable without relying on UnlockLater having
    // finished.
    blockInput = false;
    squeeze.Kill();
    // A squeeze killed midway leaves the scale off 1, so it is put back by hand.
    Owner().GetTransform().SetLocalScale(engine::Vec3::One());
}

void ButtonAnimated::Register() {
    engine::ComponentTypes::Register<ButtonAnimated>("ButtonAnimated",
                                                     PressFields<ButtonAnimated>()
                                                         .Add("clickSound", &ButtonAnimated::clickSound)
                                                         .Add("playSound", &ButtonAnimated::playSound)
                                                         .Add("triggerName", &ButtonAnimated::triggerName));
}

}  // namespace Pim

namespace Quillon::Core {

void ButtonAnimated::Register() {
    engine::ComponentTypes::Register<ButtonAnimated>("Quillon.Core.ButtonAnimated",
                                                     Pim::PressFields<ButtonAnimated>());
}

}  // namespace Quillon::Core
