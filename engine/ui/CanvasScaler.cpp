/*
 * Holds the scaling settings and turns a screen size into a scale factor. Setters store an
 * accepted value and refresh the canvas on the same object, which asks ComputeScaleFactor for the
 * new factor if it is a root in a screen-space mode. A refused factor, resolution or density
 * leaves the old value in place.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void CanvasScaler::Apply() {
    if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    uiScaleMode = value;
    Apply();
}

void CanvasScaler::SetScaleFactor(float value) {
    // Written as a negation so that NaN, which fails every ordering test, is refused too.
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Canvas scale factor refused: " + std::to_string(value));
        return;
    }
    scaleFactor = value;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vec2 value) {
    if (!(value.x > 0) || !(value.y > 0) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Warning("Canvas reference resolution refused: " + std::to_string(value.x) + " x " +
                     std::to_string(value.y));
        return;
    }
    referenceResolution = value;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode value) {
    screenMatchMode = value;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    if (!(value >= 0 && value <= 1)) {
        // std::clamp would hand NaN back unchanged, so NaN becomes 0 first; 1.5 becomes 1.
        const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
        Log::Warning("Canvas width/height match " + std::to_string(value) + " clamped to " +
                     std::to_string(clamped));
        value = clamped;
    }
    matchWidthOrHeight = value;
    Apply();
}

void CanvasScaler::SetDefaultSpriteDpi(float value) {
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Canvas sprite density refused: " + std::to_string(value));
        return;
    }
    defaultSpriteDpi = value;
    Apply();
}

float CanvasScaler::ComputeScaleFactor(Vec2 screenSize) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        // A 192 dpi screen with art made for 96 gives a factor of 2.
        case ScaleMode::ConstantPhysicalSize: return Screen::Dpi() / defaultSpriteDpi;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    const float ratioW = screenSize.x / referenceResolution.x;
    const float ratioH = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        // On a 1600 x 600 screen with an 800 x 600 reference the ratios are 2 and 1. Expand takes
        // 1, so the canvas is 1600 x 600 units and holds the whole reference; Shrink takes 2, so
        // it is 800 x 300.
        case ScreenMatchMode::Expand: return std::min(ratioW, ratioH);
        case ScreenMatchMode::Shrink: return std::max(ratioW, ratioH);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float logW = std::log2(ratioW);
    const float logH = std::log2(ratioH);
    // Blending exponents treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 have
    // logarithms 1 and -1, which blend to 0 and a factor of 1, where a plain average would give
    // 1.25.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

}  // namespace engine
