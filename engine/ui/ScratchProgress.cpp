/*
 * Turns a surface's erased signal into progress and a single completion. Init hooks a listener and
 * an input blocker onto the surface, and Unsubscribe takes both off again. Heard passes on each
 * new fraction and, at finishRate, erases the rest before it raises completed.
 */
#include "engine/ui/ScratchProgress.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScratchSurface.h"

#include <cmath>

namespace engine {

ScratchProgress::~ScratchProgress() { Unsubscribe(); }

void ScratchProgress::Start() {
    if (!subscribed) Init();
}

void ScratchProgress::OnDestroy() { Unsubscribe(); }

void ScratchProgress::Init() {
    // Dropping the old hooks first keeps a repeated call from listening twice.
    Unsubscribe();
    ScratchSurface* target = surface.Get();
    if (!target) target = Owner().GetComponent<ScratchSurface>();
    if (!target) {
        Log::Warning("ScratchProgress on " + Owner().Name() + " has no scratch surface to watch");
        return;
    }
    if (!std::isfinite(finishRate) || finishRate <= 0 || finishRate > 1) {
        Log::Warning("ScratchProgress finish rate " + std::to_string(finishRate) + " refused; using 0.7");
        finishRate = 0.7f;
    }
    subscribed = target;
    listener = target->erased.Add([this](float fraction) { Heard(fraction); }, this);
    target->SetInputBlocker([this] { return isCompleted; });
    progress = target->ErasedFraction();
}

void ScratchProgress::Unsubscribe() {
    if (ScratchSurface* target = subscribed.Get()) {
        target->erased.Remove(listener);
        target->SetInputBlocker(nullptr);
    }
    subscribed = nullptr;
    listener = {};
}

void ScratchProgress::ResetProgress() {
    // The input blocker reads this flag, so clearing it also lets touches through.
    isCompleted = false;
    const ScratchSurface* target = subscribed.Get();
    const float now = target ? target->ErasedFraction() : 0;
    if (now == progress) return;
    progress = now;
    progressChanged.Raise(progress);
}

void ScratchProgress::Heard(float fraction) {
    if (fraction != progress) {
        progress = fraction;
        progressChanged.Raise(fraction);
    }
    // EraseAll raises erased again and re-enters Heard, which stops here after updating the
    // progress. With a rate of 0.7 and a fraction of 0.72, listeners get progress 0.72, progress
    // 1, then completed with 0.72.
    if (isCompleted || erasing || fraction < finishRate) return;
    isCompleted = true;
    if (ScratchSurface* target = subscribed.Get()) {
        erasing = true;
        target->EraseAll();
        erasing = false;
    }
    completed.Raise(fraction);
}

}  // namespace engine
