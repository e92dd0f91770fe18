/*
 * Checks that keeping scaled copies of texture regions does not show in the picture. One renderer
 * draws a series of frames with changing sizes and regions, and after each frame DrawnFirst has a
 * new renderer draw the same list from nothing; both pictures must be equal. The series runs once
 * with layer reuse off and once with it on.
 */
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 200;

// One frame: a white region scaled to a size, between tinted and unscaled quads of one texture.
struct Frame {
    const char* what;
    // Width of both white quads that vary; the first is 1.5 times as high, the second square, so
    // one region is needed at two sizes within a frame.
    float size;
    Vec2 uvMin;
    Vec2 uvMax;
};

// White scaled regions are drawn from kept copies at their drawn size. A renderer that has drawn
// other sizes and regions before must draw each frame as a renderer drawing it first does.
class SdlScaledCopyTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
        font = SdlFont::Open();
        ASSERT_TRUE(font) << "the UI font is installed by the dev script";
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<uint32_t*>(picture->pixels);
        // Alpha is 96 + 5 * x, at most 251, so it stays within its byte. Texel (3, 2) has alpha
        // 111, red 123, green 134 and blue 40, or 0x6f7b8628.
        for (uint32_t y = 0; y < 32; ++y)
            for (uint32_t x = 0; x < 32; ++x)
                pixels[y * 32 + x] =
                    ((96 + 5 * x) << 24) | ((x * 41 % 256) << 16) | ((y * 67 % 256) << 8) | 40;
        atlas = (dir.Path() / "scaled.png").string();
        EXPECT_EQ(IMG_SavePNG(picture, atlas.c_str()), 0);
        SDL_FreeSurface(picture);
    }

    DrawList Build(const Frame& frame) const {
        DrawList list;
        const auto rect = [&](float x, float y, float w, float h, Vec2 uvMin, Vec2 uvMax, Color color) {
            const Vec2 quad[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            list.AddQuad(atlas, quad, uvMin, uvMax, color);
        };
        rect(0, 0, WIDTH, HEIGHT, {0, 0}, {1, 1}, Color{0.5f, 0.7f, 1, 1});
        rect(10, 20, frame.size, frame.size * 1.5f, frame.uvMin, frame.uvMax, Color{1, 1, 1, 1});
        // The whole 32 by 32 texture at its own size, so no scaling takes place.
        rect(30, 40, 32, 32, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        rect(20, 60, frame.size, frame.size, frame.uvMin, frame.uvMax, Color{1, 1, 1, 1});
        // Scaled from 16 by 16 texels to 60 by 60, but tinted and translucent, unlike the white
        // regions.
        rect(50, 30, 60, 60, {0.25f, 0.25f}, {0.75f, 0.75f}, Color{1, 0.3f, 0.3f, 0.6f});
        return list;
    }

    std::vector<uint32_t> DrawnFirst(const DrawList& list) const {
        const std::unique_ptr<SdlRenderer> fresh = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, font);
        // An empty result stands for a renderer that could not be made; the test rules it out
        // before comparing.
        if (!fresh) return {};
        fresh->Draw(list, Color{0, 0, 0, 1});
        return fresh->ReadPixels();
    }

    testing_support::TempDir dir;
    std::shared_ptr<SdlFont> font;
    std::string atlas;
};

TEST_F(SdlScaledCopyTest, AScaledRegionDrawsAsOnARendererThatDrawsItFirst) {
    // Order matters: the first size returns after a larger one, then another region appears at
    // that same size, so a copy looked up by size alone would show the wrong texels.
    const Frame frames[] = {
        {"the first size", 60, {0.25f, 0}, {0.75f, 0.5f}},
        {"the same again", 60, {0.25f, 0}, {0.75f, 0.5f}},
        {"larger", 90, {0.25f, 0}, {0.75f, 0.5f}},
        {"back to the first size", 60, {0.25f, 0}, {0.75f, 0.5f}},
        {"another region of that size", 60, {0, 0.5f}, {0.5f, 1}},
        {"smaller than the region", 10, {0, 0.5f}, {0.5f, 1}},
        {"the whole texture", 45, {0, 0}, {1, 1}},
    };
    for (const bool reuse : {false, true}) {
        // A new renderer for each pass, so no copies are left over from the other mode.
        const std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, font);
        ASSERT_TRUE(renderer);
        renderer->SetLayerReuse(reuse);
        for (const Frame& frame : frames) {
            const DrawList list = Build(frame);
            renderer->Draw(list, Color{0, 0, 0, 1});
            const std::vector<uint32_t> expected = DrawnFirst(list);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(renderer->ReadPixels(), expected) << frame.what << (reuse ? ", reusing" : "");
        }
    }
}

}  // namespace
