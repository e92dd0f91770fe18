#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Decides the scale factor of the root canvas on its object: screen pixels per canvas unit.
// Screen-size mode blends the width and height ratios to the reference resolution
// logarithmically (match 0 follows the width, 1 the height), so the rule keeps holding when the
// screen is resized.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode GetUiScaleMode() const { return uiScaleMode; }
    void SetUiScaleMode(ScaleMode value);
    // Constant pixel size: the factor itself; must be positive.
    float GetScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);
    // Screen size: the design resolution in pixels; both sides positive.
    Vec2 GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value);
    // 0 matches the width, 1 the height; values outside 0..1 are clamped with a warning.
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    // Physical size: the density the art was made for.
    float GetDefaultSpriteDpi() const { return defaultSpriteDpi; }
    void SetDefaultSpriteDpi(float value);

    // The factor this scaler gives for a screen size in pixels.
    float ComputeScaleFactor(Vec2 screenSize) const;

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float defaultSpriteDpi = 96;
};

}  // namespace engine
