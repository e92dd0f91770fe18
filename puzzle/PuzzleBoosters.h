#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

class BombButton;

// The boosters in play: which one is armed (the next accepted tap on a block applies it, whatever
// the block), the button that armed the bomb, and the fading of the overlay shown meanwhile.
class PuzzleBoosters {
public:
    // The bomb is armed.
    bool boosterMode = false;
    // The change-all is armed.
    bool changeMode = false;
    engine::Ref<BombButton> currentBoosterButton;

    bool Armed() const { return boosterMode || changeMode; }
    // Arming one booster disarms the other.
    void ArmBomb(BombButton* button);
    void ArmChangeAll();
    void Disarm();

    // The overlay fades in, catching taps once fully shown, or out, letting them through; a fade
    // ends the one before it.
    void FadeOverlayIn(const engine::Ref<engine::CanvasGroup>& overlay);
    void FadeOverlayOut(const engine::Ref<engine::CanvasGroup>& overlay);

private:
    void FadeOverlay(const engine::Ref<engine::CanvasGroup>& overlay, float to, float seconds);

    engine::TweenHandle overlayTween;
};
