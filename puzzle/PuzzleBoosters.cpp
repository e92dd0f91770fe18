/*
 * Keeps at most one booster armed through its arming methods and fades the overlay.
 */
#include "puzzle/PuzzleBoosters.h"

#include "engine/tween/Tween.h"
#include "puzzle/BombButton.h"

namespace {

constexpr float OVERLAY_IN_SECONDS = 0.4f;
constexpr float OVERLAY_OUT_SECONDS = 0.2f;

}  // namespace

void PuzzleBoosters::ArmBomb(BombButton* button) {
    boosterMode = true;
    changeMode = false;
    currentBoosterButton = button;
}

void PuzzleBoosters::ArmChangeAll() {
    boosterMode = false;
    changeMode = true;
}

// Leaves currentBoosterButton set; only the two modes are cleared.
void PuzzleBoosters::Disarm() {
    boosterMode = false;
    changeMode = false;
}

void PuzzleBoosters::FadeOverlayIn(const engine::Ref<engine::CanvasGroup>& overlay) {
    FadeOverlay(overlay, 1, OVERLAY_IN_SECONDS);
}

void PuzzleBoosters::FadeOverlayOut(const engine::Ref<engine::CanvasGroup>& overlay) {
    FadeOverlay(overlay, 0, OVERLAY_OUT_SECONDS);
}

void PuzzleBoosters::FadeOverlay(const engine::Ref<engine::CanvasGroup>& overlay, float to, float seconds) {
    if (!overlay) return;
    // Otherwise two fades would write the same alpha.
    overlayTween.Kill();
    const bool catchesTaps = to > 0;
    // Starts from the opposite end, not the current alpha: fading in runs 0 to 1, fading out 1 to
    // 0.
    overlayTween = engine::Tween::Value(1 - to, to, seconds,
                                        [panel = overlay](double alpha) {
                                            if (panel) panel->SetAlpha(static_cast<float>(alpha));
                                        })
                       .SetTarget(overlay.Get())
                       .OnComplete([panel = overlay, catchesTaps] {
                           // Set only on completion, so the previous tap setting holds during the
                           // fade. The panel is checked again because it may be gone by then.
                           if (panel) panel->blocksRaycasts = catchesTaps;
                       });
}
