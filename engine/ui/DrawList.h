#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One vertex in screen pixels (origin top left, y down), with texture coordinates 0..1.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

// Horizontal and vertical placement of text inside its rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One thing to draw, in drawing order. Backends draw meshes with their texture (none: plain colour),
// texts with the UI font, and keep a stack of clip rectangles.
struct DrawCommand {
    enum class Kind { Mesh, Text, PushClip, PopClip };
    Kind kind = Kind::Mesh;

    // Mesh: triangles over vertices; texture is a file path under the asset root or "" for none.
    std::string texture;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    // Text: UTF-8 in a screen rectangle (x, y, w, h), at a pixel size, wrapped to the width when wrap is set.
    std::string text;
    float fontSize = 0;
    Color color;
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = false;
    // Clip and text rectangles, in screen pixels: x, y, width, height.
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const DrawCommand&) const = default;
};

// The frame's drawing, built by the canvases and handed to a backend.
class DrawList {
public:
    void Clear() { commands.clear(); }
    void AddMesh(std::string texture, std::vector<DrawVertex> vertices, std::vector<uint32_t> indices);
    // A quad with corners in order top-left, top-right, bottom-right, bottom-left, uv over the given range.
    void AddQuad(const std::string& texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color color);
    void AddText(std::string text, float x, float y, float w, float h, float fontSize, Color color,
                 TextAlign align, bool wrap);
    void PushClip(float x, float y, float w, float h);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return commands; }
    size_t Size() const { return commands.size(); }

private:
    std::vector<DrawCommand> commands;
};

}  // namespace engine
