#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/ui/RectF.h"

#include <cmath>

namespace engine {

// What a graphic needs to draw itself: where its local space lands on the screen and the colour in
// effect. Screen points are pixels, origin top left, y down.
struct DrawContext {
    // Screen position of the local origin, and the screen offset of one local unit along x and along y.
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, -1};
    // The graphic's local rectangle (empty without a RectTransform).
    RectF rect;
    // The graphic's colour times its tint, with the canvas-group alphas multiplied in.
    Color color;
    // The product of the canvas-group alphas above the graphic.
    float groupAlpha = 1;
    // The camera the canvas is seen through (nullptr: overlay).
    const Camera* camera = nullptr;

    Vec2 ToScreen(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Screen corners of a local rectangle: top left, top right, bottom right, bottom left (AddQuad's order).
    void Corners(const RectF& local, Vec2 out[4]) const {
        out[0] = ToScreen({local.x, local.YMax()});
        out[1] = ToScreen({local.XMax(), local.YMax()});
        out[2] = ToScreen({local.XMax(), local.y});
        out[3] = ToScreen({local.x, local.y});
    }
    // Screen pixels per local unit, measured vertically (for font sizes).
    float Scale() const { return std::sqrt(axisY.x * axisY.x + axisY.y * axisY.y); }
    // A colour of the graphic's own choosing with the canvas-group alphas multiplied in.
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * groupAlpha}; }
};

}  // namespace engine
