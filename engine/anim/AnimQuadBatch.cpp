/*
 * Gathers quads as screen-space vertices and triangle indices, then hands them to the draw list as
 * one mesh. A mesh has one texture, so quads that need another one must wait for the next Flush.
 */
#include "engine/anim/AnimQuadBatch.h"

namespace engine {

void AnimQuadBatch::Add(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // Local y grows upwards but texture v grows downwards, so the top corners take uvMin.y.
    vertices.push_back({place.ToScreen({min.x, max.y}), {uvMin.x, uvMin.y}, color});
    vertices.push_back({place.ToScreen({max.x, max.y}), {uvMax.x, uvMin.y}, color});
    vertices.push_back({place.ToScreen({max.x, min.y}), {uvMax.x, uvMax.y}, color});
    vertices.push_back({place.ToScreen({min.x, min.y}), {uvMin.x, uvMax.y}, color});
    // Two triangles share the diagonal from top left to bottom right; the second quad gets 4, 5,
    // 6, 4, 6, 7.
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
}

void AnimQuadBatch::Flush(DrawList& list, const std::string& texture) {
    if (!vertices.empty()) list.AddMesh(texture, std::move(vertices), std::move(indices));
    // A moved-from vector has unspecified contents, so clearing is what makes the batch reusable.
    vertices.clear();
    indices.clear();
}

void AnimQuadBatch::SpriteUv(const Sprite* sprite, Vec2& uvMin, Vec2& uvMax) {
    uvMin = {0, 0};
    uvMax = {1, 1};
    if (!sprite || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) return;
    const auto tw = static_cast<float>(sprite->textureWidth);
    const auto th = static_cast<float>(sprite->textureHeight);
    // A region at x 64, 32 wide, in a 256-wide texture spans u 0.25 to 0.375.
    uvMin = {static_cast<float>(sprite->rect.x) / tw, static_cast<float>(sprite->rect.y) / th};
    uvMax = {static_cast<float>(sprite->rect.x + sprite->rect.w) / tw,
             static_cast<float>(sprite->rect.y + sprite->rect.h) / th};
}

}  // namespace engine
