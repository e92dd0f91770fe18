/*
 * Checks when a draw list counts as a new picture: Differs compares it with the one last given to
 * Take, including the pixels behind dynamic textures.
 */
#include "app/ShownFrame.h"
#include "engine/ui/DynamicTexture.h"

#include <gtest/gtest.h>

namespace {

engine::DrawList Quad(const std::string& texture, float x) {
    engine::DrawList list;
    const engine::Vec2 corners[4] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, {1, 1, 1, 1});
    return list;
}

TEST(ShownFrameTest, OnlyAPictureThatDiffersFromTheOneOnTheScreenIsDrawn) {
    const auto mask = engine::DynamicTexture::Create(4, 4);
    app::ShownFrame shown;
    EXPECT_TRUE(shown.Differs(Quad(mask->Name(), 0))) << "nothing is on the screen yet";
    shown.Take(Quad(mask->Name(), 0));
    EXPECT_FALSE(shown.Differs(Quad(mask->Name(), 0))) << "the same commands over unchanged pixels";
    // Differs does not store what it is asked about, so this and the next check still compare with
    // the quad taken at 0.
    EXPECT_TRUE(shown.Differs(Quad(mask->Name(), 1))) << "a quad moved by a pixel";
    EXPECT_TRUE(shown.Differs(Quad("Atlas/Slot.png", 0))) << "another texture";
    // The draw commands stay identical; only the texture is marked as changed.
    mask->MarkDirty({0, 0, 1, 1});
    EXPECT_TRUE(shown.Differs(Quad(mask->Name(), 0))) << "the dynamic texture's pixels changed";
    shown.Take(Quad(mask->Name(), 0));
    EXPECT_FALSE(shown.Differs(Quad(mask->Name(), 0)));
}

}  // namespace
