/*
 * Recognises two indexed triangles that together form an axis-aligned rectangle and puts its
 * corners in a fixed order. It first finds the two vertices the triangles share, then places the
 * four vertices on the corners of their bounding box, and last compares colours and texture
 * coordinates. Vertices are matched by index, so equal positions under different indices do not
 * count as shared.
 */
#include "engine/platform/sdl/UprightQuad.h"

#include <algorithm>

namespace engine {
namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool UprightQuad(const SDL_Vertex* v, const uint32_t* first, const uint32_t* second,
                 std::array<uint32_t, 4>& corners) {
    if (first[0] == first[1] || first[1] == first[2] || first[0] == first[2]) return false;
    std::array<uint32_t, 2> shared{};
    size_t sharedCount = 0;
    uint32_t secondOwn = 0;
    size_t secondOwnCount = 0;
    for (size_t k = 0; k < 3; ++k) {
        const uint32_t i = second[k];
        if (i == first[0] || i == first[1] || i == first[2]) {
            if (sharedCount == 2) return false;
            shared[sharedCount++] = i;
        } else {
            secondOwn = i;
            ++secondOwnCount;
        }
    }
    if (sharedCount != 2 || secondOwnCount != 1 || shared[0] == shared[1]) return false;
    uint32_t firstOwn = first[0];
    for (size_t k = 0; k < 3; ++k)
        if (first[k] != shared[0] && first[k] != shared[1]) firstOwn = first[k];
    // Runs round the outline, with the shared vertices at 0 and 2: triangles {0, 1, 2} and {0, 2,
    // 3} give 0, 1, 2, 3.
    const std::array<uint32_t, 4> four = {shared[0], firstOwn, shared[1], secondOwn};
    float x0 = v[four[0]].position.x;
    float x1 = x0;
    float y0 = v[four[0]].position.y;
    float y1 = y0;
    for (uint32_t i : four) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (!(x0 < x1 && y0 < y1)) return false;
    // Each vertex on its own corner, numbered 1 for the right plus 2 for the bottom.
    std::array<unsigned, 4> at{};
    unsigned seen = 0;
    for (size_t k = 0; k < 4; ++k) {
        const SDL_FPoint& p = v[four[k]].position;
        // The comparison is exact, so a vertex even slightly off the bounding box's corners
        // refuses the pair.
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        at[k] = (p.x == x1 ? 1u : 0u) | (p.y == y1 ? 2u : 0u);
        seen |= 1u << at[k];
    }
    // The shared edge is a diagonal, so the triangles tile the rectangle rather than overlap.
    if (seen != 0xFu || (at[0] ^ at[2]) != 3u) return false;
    static constexpr std::array<size_t, 4> PLACE = {0, 1, 3, 2};  // top left, top right, bottom left, right
    // Corner number 3, bottom right, goes to place 2, and number 2, bottom left, to place 3. The
    // array is filled before the last test, so it means something only when the result is true.
    for (size_t k = 0; k < 4; ++k) corners[PLACE[at[k]]] = four[k];
    const SDL_Vertex& tl = v[corners[0]];
    const SDL_Vertex& tr = v[corners[1]];
    const SDL_Vertex& br = v[corners[2]];
    const SDL_Vertex& bl = v[corners[3]];
    return SameColor(tl.color, tr.color) && SameColor(tl.color, br.color) && SameColor(tl.color, bl.color) &&
           tl.tex_coord.x == bl.tex_coord.x && tr.tex_coord.x == br.tex_coord.x &&
           tl.tex_coord.y == tr.tex_coord.y && bl.tex_coord.y == br.tex_coord.y;
}

}  // namespace engine
