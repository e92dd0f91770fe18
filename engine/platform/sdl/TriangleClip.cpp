/*
 * Cuts triangles into pieces by interpolating new vertices along their edges. NeedsClipping tells
 * whether a triangle wants this, ClipTriangle trims it to a rectangle one side at a time, and
 * SplitTriangle halves it until its edges are short enough. Both cutting functions append whole
 * triangles, three vertices each, and leave what out already holds.
 */
#include "engine/platform/sdl/TriangleClip.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// With t from 0 to 1 a channel stays within 0 to 255; it is rounded, so halfway from 0 to 255
// gives 128, not 127.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto mix = [t](float p, float q) { return p + (q - p) * t; };
    const auto channel = [&](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(mix(static_cast<float>(p), static_cast<float>(q))));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Keeps the part of a polygon on the inside of one edge: distance(v) >= 0.
template <class Distance>
std::vector<SDL_Vertex> KeepInside(const std::vector<SDL_Vertex>& polygon, Distance distance) {
    std::vector<SDL_Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = distance(a);
        const float db = distance(b);
        if (da >= 0) kept.push_back(a);
        // The new vertex lies where the distance reaches zero: going from 3 to -1, t is 3 / (3 +
        // 1) = 0.75. One distance is negative and the other is not, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
    }
    return kept;
}

}  // namespace

void SplitTriangle(const SDL_Vertex (&triangle)[3], float most, std::vector<SDL_Vertex>& out) {
    const auto length = [&](int i) {
        const SDL_FPoint& a = triangle[i].position;
        const SDL_FPoint& b = triangle[(i + 1) % 3].position;
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    int longest = 0;
    for (int i = 1; i < 3; ++i)
        if (length(i) > length(longest)) longest = i;
    if (length(longest) <= most) {
        out.insert(out.end(), std::begin(triangle), std::end(triangle));
        return;
    }
    // Both halves keep the winding and share the cut from middle to c. Corners (0,0), (100,0),
    // (0,100) with most 100 have a longest edge of about 141; one cut at (50,50) leaves no edge
    // above 100.
    const SDL_Vertex& a = triangle[longest];
    const SDL_Vertex& b = triangle[(longest + 1) % 3];
    const SDL_Vertex& c = triangle[(longest + 2) % 3];
    const SDL_Vertex middle = Between(a, b, 0.5f);
    const SDL_Vertex first[3] = {a, middle, c};
    const SDL_Vertex second[3] = {middle, b, c};
    SplitTriangle(first, most, out);
    SplitTriangle(second, most, out);
}

bool NeedsClipping(const SDL_Vertex (&triangle)[3], const SDL_FRect& bounds, float most) {
    int straightEdges = 0;
    bool inside = true;
    bool large = false;
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint& a = triangle[i].position;
        const SDL_FPoint& b = triangle[(i + 1) % 3].position;
        // Half of an upright quad has two such edges and a diagonal, so fewer than two marks a
        // turned or slanted triangle.
        straightEdges += a.x == b.x || a.y == b.y;
        large = large || std::hypot(b.x - a.x, b.y - a.y) > most;
        inside = inside && a.x >= bounds.x && a.x <= bounds.x + bounds.w && a.y >= bounds.y &&
                 a.y <= bounds.y + bounds.h;
    }
    return (!inside || large) && straightEdges < 2;
}

void ClipTriangle(const SDL_Vertex (&triangle)[3], const SDL_FRect& bounds, std::vector<SDL_Vertex>& out) {
    const float right = bounds.x + bounds.w;
    const float bottom = bounds.y + bounds.h;
    std::vector<SDL_Vertex> polygon(std::begin(triangle), std::end(triangle));
    polygon = KeepInside(polygon, [&](const SDL_Vertex& v) { return v.position.x - bounds.x; });
    polygon = KeepInside(polygon, [&](const SDL_Vertex& v) { return right - v.position.x; });
    polygon = KeepInside(polygon, [&](const SDL_Vertex& v) { return v.position.y - bounds.y; });
    polygon = KeepInside(polygon, [&](const SDL_Vertex& v) { return bottom - v.position.y; });
    // Each of the four cuts adds at most one vertex to a convex polygon, so at most seven vertices
    // and five triangles result; fewer than three vertices append nothing.
    for (size_t i = 2; i < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i - 1]);
        out.push_back(polygon[i]);
    }
}

}  // namespace engine
