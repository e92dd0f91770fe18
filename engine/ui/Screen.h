#pragma once

#include "engine/core/Math.h"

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

    // Goes up whenever the size or the density changes.
    static uint64_t Version();
};

}  // namespace engine
