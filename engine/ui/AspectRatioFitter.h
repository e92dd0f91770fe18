#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Keeps its object's RectTransform at an aspect ratio (width / height). WidthControlsHeight and
// HeightControlsWidth set one side from the other and keep the anchors; FitInParent and
// EnvelopeParent anchor the rectangle to fill the parent, centred, at the largest size that fits
// inside it or the smallest that covers it. Changing a setting applies at once; a change of the
// parent's size (or of the controlling side) applies in the next layout pass.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static constexpr float MIN_RATIO = 0.001f;
    static constexpr float MAX_RATIO = 1000;

    AspectRatioFitter();
    ~AspectRatioFitter() override;

    AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value);
    float GetAspectRatio() const { return aspectRatio; }
    // Values outside MIN_RATIO..MAX_RATIO are clamped, and a value that is not a number refused,
    // with a warning.
    void SetAspectRatio(float value);

    // Sizes the rectangle now; returns whether it changed.
    bool Apply();

protected:
    void OnEnable() override;

private:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
};

}  // namespace engine
