#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades a subtree and decides whether it takes taps. The alpha multiplies into every graphic below
// (down to a group that ignores its parent groups); interactable = false makes the selectables below
// non-interactable; blocksRaycasts = false lets taps pass through the subtree to what lies behind.
class CanvasGroup : public Component {
public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha = 1;
};

}  // namespace engine
