#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Clips a triangle to a rectangle of the target, interpolating colour and texture coordinates,
// and appends what is left as a fan of triangles (none when nothing is inside). SDL's software
// renderer reads past its texture when a textured triangle that is not axis-aligned crosses the
// edge of the surface, so textured geometry reaches it clipped.
void ClipTriangle(const SDL_Vertex (&triangle)[3], const SDL_FRect& bounds, std::vector<SDL_Vertex>& out);

}  // namespace engine
