#pragma once

#include "engine/core/Math.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Axis-aligned quads of a graphic's local space gathered into one mesh of the draw list.
class AnimQuadBatch {
public:
    // The context places the graphic's local space on the screen; it must outlive the batch.
    explicit AnimQuadBatch(const DrawContext& context) : place(context) {}

    // A quad over local corners min (bottom left) and max (top right).
    void Add(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    size_t QuadCount() const { return vertices.size() / 4; }
    // Adds the gathered quads as one mesh, if there are any, and empties the batch.
    void Flush(DrawList& list, const std::string& texture);

    // Texture coordinates of a sprite's region (origin top left); the whole texture when the
    // sprite or its texture size is missing.
    static void SpriteUv(const Sprite* sprite, Vec2& uvMin, Vec2& uvMax);

private:
    const DrawContext& place;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
