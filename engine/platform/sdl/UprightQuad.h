#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine {

// The corners (top left, top right, bottom right, bottom left) of the upright rectangle that two
// triangles of a mesh tile, when they tile one in one colour with the texture laid straight on it.
// first and second each hold three indices of vertices, all below the vertices' count.
bool UprightQuad(const SDL_Vertex* vertices, const uint32_t* first, const uint32_t* second,
                 std::array<uint32_t, 4>& corners);

}  // namespace engine
