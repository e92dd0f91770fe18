#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades a subtree and decides whether it takes taps.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha = 1;
};

}  // namespace engine
