#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

// A rectangle in pixels, origin at the top left.
struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const RectI&) const = default;
};

// A named region of a texture. The texture is a PNG file under the asset root, named by its
// file path; drawing backends load and cache it by that path.
//
// Sizes are in design pixels, the pixels a sprite is laid out and drawn in. A texture may be
// stored smaller than that (a background that no screen shows sharper): pixelScale then says how
// many of the file's pixels make one design pixel, and PixelRect where the region lies in the file.
struct Sprite {
    std::string name;
    std::string texture;
    // The region in design pixels of the texture.
    RectI rect;
    // Texture size in design pixels, for texture coordinates.
    int textureWidth = 0;
    int textureHeight = 0;
    // The texture file's pixels per design pixel.
    float pixelScale = 1;
    // Pivot as a fraction of the region, (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in pixels: left, bottom, right, top.
    float borderLeft = 0;
    float borderBottom = 0;
    float borderRight = 0;
    float borderTop = 0;

    Vec2 Size() const { return {static_cast<float>(rect.w), static_cast<float>(rect.h)}; }
    // The region in the texture file's own pixels, rounded to whole pixels.
    RectI PixelRect() const;
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
