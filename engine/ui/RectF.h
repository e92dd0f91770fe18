#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle given by its minimum corner and its size. In a y-up local space the
// minimum corner is the bottom left; in screen space (y down) it is the top left.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const RectF&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static RectF Intersect(const RectF& a, const RectF& b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.XMax(), b.XMax());
        const float y1 = std::min(a.YMax(), b.YMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // The smallest rectangle holding all points.
    static RectF Bounds(const Vec2* points, int count) {
        if (count <= 0) return {};
        Vec2 lo = points[0];
        Vec2 hi = points[0];
        for (int i = 1; i < count; ++i) {
            lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
            hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace engine
