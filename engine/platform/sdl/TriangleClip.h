#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Clips a triangle to a rectangle of the target, interpolating colour and texture coordinates,
// and appends what is left as a fan of triangles (none when nothing is inside). SDL's software
// renderer reads past its texture when a textured triangle that is not axis-aligned crosses the
// edge of the surface, so textured geometry reaches it clipped; halves of upright quads, which SDL
// draws by its own clipped path, are passed through as they are.
void ClipTriangle(const SDL_Vertex (&triangle)[3], const SDL_FRect& bounds, std::vector<SDL_Vertex>& out);
// Splits a triangle at the middle of its longest edge until no edge is longer than most pixels,
// appending the pieces. SDL's software rasteriser also misreads large turned textured triangles.
void SplitTriangle(const SDL_Vertex (&triangle)[3], float most, std::vector<SDL_Vertex>& out);
// Whether a triangle must be clipped and split: it is not half of an upright quad, and it reaches
// past bounds or has an edge longer than most pixels.
bool NeedsClipping(const SDL_Vertex (&triangle)[3], const SDL_FRect& bounds, float most);

}  // namespace engine
