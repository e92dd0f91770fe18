#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectF.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

// Texture coordinates of a sprite's region: min is its top left, max its bottom right (v down).
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

// An image's geometry in its local space (y up), before it is placed on the screen.
struct ImageMeshData {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Builds the geometry of the image types.
class ImageMesh {
public:
    static UvRect SpriteUv(const Sprite* sprite);
    // The largest rectangle of the sprite's proportions inside rect, placed by the pivot.
    static RectF PreserveAspect(const RectF& rect, Vec2 spriteSize);
    static void Simple(ImageMeshData& mesh, const RectF& rect, UvRect uv);
    // Nine slices by the sprite's borders; borders shrink evenly when the rectangle is too small.
    static void Sliced(ImageMeshData& mesh, const RectF& rect, UvRect uv, const Sprite& sprite);
    // A bar that fills by cutting its nine slices, so the rounded ends keep their shape; radial
    // fills fall back to Filled.
    static void SlicedFilled(ImageMeshData& mesh, const RectF& rect, UvRect uv, const Sprite& sprite,
                             Image::FillMethod method, int origin, float amount);
    // Horizontal and vertical fills crop one quad (and its texture coordinates); radial fills are a
    // triangle fan from the centre, the sweep measured as if the rectangle were square.
    static void Filled(ImageMeshData& mesh, const RectF& rect, UvRect uv, Image::FillMethod method,
                       int origin, bool clockwise, float amount);
};

}  // namespace engine
