#include "engine/ui/ImageMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

TEST(ImageMeshTest, ABorderedBarFillsByCuttingItsSlicesSoTheCapsKeepTheirShape) {
    Sprite bar;
    bar.rect = {0, 0, 100, 40};
    bar.borderLeft = bar.borderRight = 20;
    bar.borderTop = bar.borderBottom = 10;
    const RectF rect{0, 0, 400, 40};
    const UvRect uv{{0, 0}, {1, 1}};

    ImageMeshData half;
    ImageMesh::SlicedFilled(half, rect, uv, bar, Image::FillMethod::Horizontal, 0, 0.5f);
    float right = 0;
    for (const auto& v : half.vertices) right = std::max(right, v.position.x);
    EXPECT_FLOAT_EQ(right, 200);
    // The left cap keeps its 20 units and its fifth of the texture.
    EXPECT_FLOAT_EQ(half.vertices[1].position.x, 20);
    EXPECT_FLOAT_EQ(half.vertices[1].uv.x, 0.2f);
    // The cut falls in the stretched middle: its texture coordinate is interpolated there.
    EXPECT_NEAR(half.vertices[2].uv.x, 0.2f + 0.6f * (180.0f / 360.0f), 1e-5f);

    ImageMeshData sliver;
    ImageMesh::SlicedFilled(sliver, rect, uv, bar, Image::FillMethod::Horizontal, 0, 0.025f);
    EXPECT_NEAR(sliver.vertices[1].uv.x, 0.1f, 1e-5f) << "a cut inside the cap crops the cap's texture";

    ImageMeshData empty;
    ImageMesh::SlicedFilled(empty, rect, uv, bar, Image::FillMethod::Horizontal, 0, 0);
    EXPECT_TRUE(empty.vertices.empty());
}

}  // namespace
