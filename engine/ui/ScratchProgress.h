#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

class ScratchSurface;

// Watches a scratch surface and completes once when its erased fraction reaches finishRate: it
// erases the rest of the cover, blocks the surface's input and tells completed. ResetProgress
// allows the next completion.
class ScratchProgress : public Component {
public:
    ~ScratchProgress() override;

    // The erased fraction (0..1) that completes the card.
    float finishRate = 0.7f;
    // The surface watched; unset: the ScratchSurface on the same object.
    Ref<ScratchSurface> surface;

    // Subscribes to the surface (Start calls it; calling it again moves to a changed surface).
    void Init();
    // Allows the next completion and lets touches through again; the progress reads the surface anew.
    void ResetProgress();
    // The surface's erased fraction as last heard.
    float GetProgress() const { return progress; }
    bool IsCompleted() const { return isCompleted; }

    // Every change of the progress.
    Signal<float> progressChanged;
    // Once per completion, after the rest of the cover was erased, with the fraction that reached
    // finishRate.
    Signal<float> completed;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Heard(float fraction);
    void Unsubscribe();

    Ref<ScratchSurface> subscribed;
    ListenerHandle listener;
    float progress = 0;
    bool isCompleted = false;
    bool erasing = false;
};

}  // namespace engine
