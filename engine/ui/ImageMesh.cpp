/*
 * Appends vertices and indices for a rectangle in local space (y up) and a texture region (v down)
 * to an ImageMeshData. Plain pictures and straight fills end in Quad and circular fills in Radial.
 * Nine-sliced pictures take their edges from Slices, pass through Crop when partly filled, and are
 * written by EmitGrid. New indices are offset by the vertices already in the mesh, so one mesh can
 * hold several shapes; nothing here clears it.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A point given as fractions (u right, v up) of both the rectangle and the sprite region.
ImageMeshData::Vertex At(const RectF& rect, UvRect uv, float u, float v) {
    // v runs up the rectangle but down the texture, so v = 0 reads uv.max.y. With uv.min.y 0.2 and
    // uv.max.y 0.6, v = 0.25 gives 0.5.
    return {{rect.x + rect.width * u, rect.y + rect.height * v},
            {uv.min.x + (uv.max.x - uv.min.x) * u, uv.max.y - (uv.max.y - uv.min.y) * v}};
}

// A quad over fractions [u0, u1] x [v0, v1].
void Quad(ImageMeshData& mesh, const RectF& rect, UvRect uv, float u0, float v0, float u1, float v1) {
    // Read before the corners are added, so the indices point at these four: top left, top right,
    // bottom right, bottom left.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, uv, u0, v1));
    mesh.vertices.push_back(At(rect, uv, u1, v1));
    mesh.vertices.push_back(At(rect, uv, u1, v0));
    mesh.vertices.push_back(At(rect, uv, u0, v0));
    const size_t first = mesh.indices.size();
    mesh.indices.resize(first + 6);
    uint32_t* out = mesh.indices.data() + first;
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base;
    out[4] = base + 2;
    out[5] = base + 3;
}

// The point of the unit square's boundary seen from its centre at an angle (degrees, counter-clockwise from
// +x).
Vec2 SquareBoundary(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Stretches the direction until its longer component is half a side: at 45 degrees both are
    // about 0.707, giving the corner (1, 1). The longer one is never much below 0.707, so the
    // division holds.
    const float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {std::clamp(0.5f + c * t, 0.0f, 1.0f), std::clamp(0.5f + s * t, 0.0f, 1.0f)};
}

// Fans triangles from the centre through the start point, the corners passed and the end point.
// Origins 0 to 3 start at the bottom, right, top and left. Clockwise from the bottom with amount
// 0.25, the boundary is bottom middle, bottom left corner, left middle: two triangles.
void Radial(ImageMeshData& mesh, const RectF& rect, UvRect uv, int origin, bool clockwise, float amount) {
    static constexpr std::array<float, 4> START = {-90, 0, 90, 180};
    struct Corner {
        float angle;
        Vec2 point;
    };
    static constexpr std::array<Corner, 4> CORNERS = {
        {{45, {1, 1}}, {135, {0, 1}}, {225, {0, 0}}, {315, {1, 0}}}};
    const float start = START[static_cast<size_t>(origin & 3)];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;

    std::vector<std::pair<float, Vec2>> boundary;
    boundary.emplace_back(0.0f, SquareBoundary(start));
    for (const Corner& corner : CORNERS) {
        // Degrees from the start to the corner in the fill's direction. fmod keeps the sign of its
        // input, so 720 is added to keep it positive: corner 225, start -90, clockwise gives -315
        // + 720 = 405, which folds to 45.
        const float along = std::fmod(direction * (corner.angle - start) + 720.0f, 360.0f);
        // Strict on both sides, because a corner at the very start or end is already covered by
        // the end points.
        if (along > 0 && along < sweep) boundary.emplace_back(along, corner.point);
    }
    boundary.emplace_back(sweep, SquareBoundary(start + direction * sweep));
    // Corners are listed counter-clockwise from 45 degrees, so many sweeps collect them out of
    // order, and the fan would fold over itself.
    std::sort(boundary.begin(), boundary.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, uv, 0.5f, 0.5f));
    for (const auto& [along, point] : boundary) mesh.vertices.push_back(At(rect, uv, point.x, point.y));
    const auto count = static_cast<uint32_t>(boundary.size());
    // The centre is base and the boundary starts at base + 1, so count points make count - 1
    // triangles.
    for (uint32_t i = 1; i < count; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

}  // namespace

// Without a sprite or a positive texture size this is the default region, 0 to 1. A region at x
// 64, 32 wide, in a texture 256 wide spans 0.25 to 0.375.
UvRect ImageMesh::SpriteUv(const Sprite* sprite) {
    if (!sprite || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) return {};
    const auto tw = static_cast<float>(sprite->textureWidth);
    const auto th = static_cast<float>(sprite->textureHeight);
    const RectI& r = sprite->rect;
    return {{static_cast<float>(r.x) / tw, static_cast<float>(r.y) / th},
            {static_cast<float>(r.x + r.w) / tw, static_cast<float>(r.y + r.h) / th}};
}

RectF ImageMesh::PreserveAspect(const RectF& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The local origin is taken as the pivot, as a fraction of the rectangle. For a 100 x 100
    // rectangle at (-50, -50) and a 200 x 100 sprite, the height becomes 50 and y rises by 50 *
    // 0.5 to -25.
    const Vec2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    const float spriteRatio = spriteSize.x / spriteSize.y;
    RectF fitted = rect;
    if (rect.width / rect.height > spriteRatio) {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void ImageMesh::Simple(ImageMeshData& mesh, const RectF& rect, UvRect uv) {
    Quad(mesh, rect, uv, 0, 0, 1, 1);
}

namespace {

// The four edges of the nine slices on each axis, in position and in texture coordinates.
struct SliceGrid {
    // Entry i of xs pairs with entry i of us, and ys with vs. ys start at the bottom, so vs start
    // at uv.max.y.
    std::array<float, 4> xs, ys, us, vs;
};

SliceGrid Slices(const RectF& rect, UvRect uv, const Sprite& sprite) {
    const Vec2 spriteSize = sprite.Size();
    float left = sprite.borderLeft;
    float right = sprite.borderRight;
    float bottom = sprite.borderBottom;
    float top = sprite.borderTop;
    // One factor for both keeps their proportion: borders 30 and 10 in a width of 20 become 15 and
    // 5. The texture coordinates below keep the full borders, so the corners are squeezed, not
    // cut.
    if (left + right > rect.width) {
        const float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > rect.height) {
        const float f = rect.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float du = uv.max.x - uv.min.x;
    const float dv = uv.max.y - uv.min.y;
    return {{rect.x, rect.x + left, rect.XMax() - right, rect.XMax()},
            {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()},
            {uv.min.x, uv.min.x + du * sprite.borderLeft / spriteSize.x,
             uv.max.x - du * sprite.borderRight / spriteSize.x, uv.max.x},
            {uv.max.y, uv.max.y - dv * sprite.borderBottom / spriteSize.y,
             uv.min.y + dv * sprite.borderTop / spriteSize.y, uv.min.y}};
}

// Cuts one axis of the grid at [low, high], moving texture coordinates with the cut edges.
void Crop(std::array<float, 4>& at, std::array<float, 4>& uv, float low, float high) {
    // Copies, because the loop below overwrites at and uv while uvAt still needs the uncut edges.
    const std::array<float, 4> x = at;
    const std::array<float, 4> u = uv;
    auto uvAt = [&](float p) {
        for (size_t i = 1; i < 4; ++i) {
            if (p <= x[i] || i == 3) {
                const float span = x[i] - x[i - 1];
                const float t = span > 0 ? std::clamp((p - x[i - 1]) / span, 0.0f, 1.0f) : 0.0f;
                return u[i - 1] + (u[i] - u[i - 1]) * t;
            }
        }
        return u[3];
    };
    // Edges outside the range collapse onto its limit. Edges 0, 10, 90, 100 with coordinates 0,
    // 0.25, 0.75, 1 cut at [0, 50] become 0, 10, 50, 50 with 0, 0.25, 0.5, 0.5.
    for (size_t i = 0; i < 4; ++i) {
        const float p = std::clamp(x[i], low, high);
        at[i] = p;
        uv[i] = uvAt(p);
    }
}

// Sixteen shared vertices, four to a row from the bottom up, serve nine cells of six indices,
// hence 54. Cells flattened by Crop are still written, as triangles without area.
void EmitGrid(ImageMeshData& mesh, const SliceGrid& g) {
    const size_t firstVertex = mesh.vertices.size();
    const size_t firstIndex = mesh.indices.size();
    mesh.vertices.resize(firstVertex + 16);
    mesh.indices.resize(firstIndex + 54);
    ImageMeshData::Vertex* v = mesh.vertices.data() + firstVertex;
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column)
            v[row * 4 + column] = {{g.xs[column], g.ys[row]}, {g.us[column], g.vs[row]}};
    uint32_t* out = mesh.indices.data() + firstIndex;
    const auto base = static_cast<uint32_t>(firstVertex);
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            const uint32_t bottomLeft = base + row * 4 + column;
            const uint32_t topLeft = bottomLeft + 4;
            *out++ = topLeft;
            *out++ = topLeft + 1;
            *out++ = bottomLeft + 1;
            *out++ = topLeft;
            *out++ = bottomLeft + 1;
            *out++ = bottomLeft;
        }
    }
}

// Must hold before Slices is called, which divides by the sprite's size.
bool Sliceable(const RectF& rect, const Sprite& sprite) {
    const Vec2 size = sprite.Size();
    return size.x > 0 && size.y > 0 && rect.width > 0 && rect.height > 0;
}

}  // namespace

void ImageMesh::Sliced(ImageMeshData& mesh, const RectF& rect, UvRect uv, const Sprite& sprite) {
    if (!Sliceable(rect, sprite)) {
        Simple(mesh, rect, uv);
        return;
    }
    EmitGrid(mesh, Slices(rect, uv, sprite));
}

void ImageMesh::SlicedFilled(ImageMeshData& mesh, const RectF& rect, UvRect uv, const Sprite& sprite,
                             Image::FillMethod method, int origin, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // There is no direction parameter here, so a radial fill is passed on as counter-clockwise.
    if (!Sliceable(rect, sprite) || method == Image::FillMethod::Radial360) {
        Filled(mesh, rect, uv, method, origin, false, amount);
        return;
    }
    SliceGrid grid = Slices(rect, uv, sprite);
    if (method == Image::FillMethod::Horizontal) {
        // Every origin but ORIGIN_RIGHT fills from the left. From the right, x 0, width 100 and
        // amount 0.3 keep 70 to 100.
        if (origin == Image::ORIGIN_RIGHT)
            Crop(grid.xs, grid.us, rect.XMax() - rect.width * amount, rect.XMax());
        else Crop(grid.xs, grid.us, rect.x, rect.x + rect.width * amount);
    } else {
        if (origin == Image::ORIGIN_TOP)
            Crop(grid.ys, grid.vs, rect.YMax() - rect.height * amount, rect.YMax());
        else Crop(grid.ys, grid.vs, rect.y, rect.y + rect.height * amount);
    }
    EmitGrid(mesh, grid);
}

void ImageMesh::Filled(ImageMeshData& mesh, const RectF& rect, UvRect uv, Image::FillMethod method,
                       int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // An empty fill adds nothing to the mesh.
    if (amount <= 0) return;
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == Image::ORIGIN_RIGHT) Quad(mesh, rect, uv, 1 - amount, 0, 1, 1);
            else Quad(mesh, rect, uv, 0, 0, amount, 1);
            return;
        case Image::FillMethod::Vertical:
            if (origin == Image::ORIGIN_TOP) Quad(mesh, rect, uv, 0, 1 - amount, 1, 1);
            else Quad(mesh, rect, uv, 0, 0, 1, amount);
            return;
        case Image::FillMethod::Radial360: Radial(mesh, rect, uv, origin, clockwise, amount); return;
    }
}

}  // namespace engine
