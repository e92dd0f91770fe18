#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectF.h"

#include <cstdint>

namespace engine {

// The drawable area the interface is shown on, in pixels; the runner sets it.
//
// SCREEN POINTS everywhere in the interface toolkit (pointer input, raycasts, the draw list, the
// conversions of ScreenConversions.h) are pixels with the origin at the TOP LEFT of the screen and
// y pointing DOWN. Canvas and world space are y up; the conversions turn one into the other.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 720;
    static constexpr int DEFAULT_HEIGHT = 1280;
    static constexpr float DEFAULT_DPI = 96;

    static int Width();
    static int Height();
    static Vec2 Size();
    // Sets the screen size; a size that is not positive is refused with a warning.
    static void SetSize(int width, int height);

    // Pixels per inch, for physically sized canvases.
    static float Dpi();
    static void SetDpi(float dpi);

    // The part of the screen clear of notches and rounded corners, in screen points (so its y is
    // the inset at the top); the whole screen unless the runner or the device sets one.
    static RectF SafeArea();
    // Sets the safe area; an area that is empty or not inside the screen is refused with a warning.
    static void SetSafeArea(RectF area);

    // Goes up whenever the size, the density or the safe area changes.
    static uint64_t Version();
};

}  // namespace engine
