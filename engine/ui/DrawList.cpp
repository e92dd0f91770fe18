/*
 * Appends drawing commands in call order, each filling the fields its kind uses and leaving the
 * rest at their defaults. Quads become meshes of two triangles, and clips are commands in the same
 * sequence, so their place among the others decides what they cover.
 */
#include "engine/ui/DrawList.h"

namespace engine {

void DrawList::AddMesh(std::string texture, std::vector<DrawVertex> vertices, std::vector<uint32_t> indices) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Mesh;
    c.texture = std::move(texture);
    c.vertices = std::move(vertices);
    c.indices = std::move(indices);
    commands.push_back(std::move(c));
}

void DrawList::AddQuad(const std::string& texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                       Color color) {
    // uvMin belongs to the top-left corner and uvMax to the bottom-right, so v grows down the
    // screen.
    std::vector<DrawVertex> v{{corners[0], {uvMin.x, uvMin.y}, color},
                              {corners[1], {uvMax.x, uvMin.y}, color},
                              {corners[2], {uvMax.x, uvMax.y}, color},
                              {corners[3], {uvMin.x, uvMax.y}, color}};
    // Both triangles share the diagonal from top left to bottom right, so four vertices serve six
    // indices.
    AddMesh(texture, std::move(v), {0, 1, 2, 0, 2, 3});
}

void DrawList::AddText(std::string text, float x, float y, float w, float h, float fontSize, Color color,
                       TextAlign align, bool wrap) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.fontSize = fontSize;
    c.color = color;
    c.align = align;
    c.wrap = wrap;
    commands.push_back(std::move(c));
}

void DrawList::PushClip(float x, float y, float w, float h) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    commands.push_back(std::move(c));
}

// Callers must pair each pop with an earlier push, as nothing is counted here.
void DrawList::PopClip() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    commands.push_back(std::move(c));
}

}  // namespace engine
