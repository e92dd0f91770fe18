/*
 * Draws lists through the SDL renderer offscreen and checks the outcome by pixel, through a saved
 * PNG or by direct read-back. The fixture points the asset root at a temporary directory, into
 * which tests write the textures they draw; PixelOf and CountNonBackground examine the saved
 * shots. Further tests cover textures that are missing or lead outside the root, quads larger than
 * the screen, and font measuring. ClipTriangle, which cuts a triangle to a rectangle, is tested by
 * itself without a renderer.
 */
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/TriangleClip.h"
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

class SdlRendererTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The renderer reads textures only from below the asset root.
        Resources::SetRoot(dir.Path());
        font = SdlFont::Open();
        ASSERT_TRUE(font) << "the UI font is installed by the dev script";
        renderer = SdlRenderer::CreateOffscreen(200, 100, font);
        ASSERT_TRUE(renderer);
    }

    // The colour of one pixel of a PNG, as 0xAARRGGBB.
    static uint32_t PixelOf(const std::string& file, int x, int y) {
        // The file is loaded afresh at each call and converted, since a PNG may load in another
        // pixel format. A file that fails to load yields 0, fully transparent, which matches none
        // of the opaque colours the tests expect. The coordinates are not checked and must lie
        // inside the picture.
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return 0;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // The pitch is in bytes and may include padding, so a row's length in pixels is pitch / 4
        // rather than the width.
        const uint32_t pixel = static_cast<uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
        SDL_FreeSurface(argb);
        return pixel;
    }

    // The rectangle excludes x1 and y1. PixelOf loads the file again for each pixel, so 70 to 110
    // by 10 to 40 means 1200 loads; keep the areas small.
    static int CountNonBackground(const std::string& file, int x0, int y0, int x1, int y1,
                                  uint32_t background) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += PixelOf(file, x, y) != background;
        return count;
    }

    // Declared first and so destroyed last, after the renderer that reads textures from it.
    testing_support::TempDir dir;
    std::shared_ptr<SdlFont> font;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, DrawsQuadsClipsAndTextOffscreenIntoAPng) {
    DrawList list;
    const Vec2 quad[4] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
    list.AddQuad("", quad, {0, 0}, {1, 1}, Color{1, 0, 0, 1});
    list.PushClip(0, 50, 30, 50);
    // The quad is wider than the clip, which covers x 0 to 30 and y 50 to 100: (20, 70) lies in
    // both, (50, 70) in the quad alone.
    const Vec2 clipped[4] = {{0, 50}, {100, 50}, {100, 100}, {0, 100}};
    list.AddQuad("", clipped, {0, 0}, {1, 1}, Color{0, 0, 1, 1});
    list.PopClip();
    // Centred in a box from x 70 to 200 and y 0 to 50, which puts the Chinese characters on the
    // left and the digits on the right.
    list.AddText("得分 Score 100", 70, 0, 130, 50, 20, Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false);
    renderer->Draw(list, Color{0, 0, 0, 1});
    const std::string file = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(renderer->SavePng(file));

    EXPECT_EQ(PixelOf(file, 30, 20), 0xffff0000u);
    EXPECT_EQ(PixelOf(file, 5, 5), 0xff000000u);
    EXPECT_EQ(PixelOf(file, 20, 70), 0xff0000ffu) << "inside the clip";
    EXPECT_EQ(PixelOf(file, 50, 70), 0xff000000u) << "outside the clip";
    // The text's Chinese and Latin halves both leave ink.
    EXPECT_GT(CountNonBackground(file, 70, 10, 110, 40, 0xff000000u), 20);
    // The low bound of 20 pixels proves there is ink without depending on the exact shape of the
    // glyphs.
    EXPECT_GT(CountNonBackground(file, 130, 10, 200, 40, 0xff000000u), 20);

    // The pixels read back directly are the ones the PNG holds.
    const std::vector<uint32_t> pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.size(), 200u * 100u);
    // The last two points lie in the text's box, the others on the shapes and the background.
    for (const auto& [x, y] : {std::pair{30, 20}, {5, 5}, {20, 70}, {50, 70}, {90, 25}, {150, 25}})
        EXPECT_EQ(pixels[static_cast<size_t>(y * 200 + x)], PixelOf(file, x, y)) << x << ", " << y;
}

TEST_F(SdlRendererTest, TexturedMeshesUseTheirPngAndAMissingTextureIsReportedOnce) {
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, 0xff00ff00u);
    const std::string png = (dir.Path() / "green.png").string();
    ASSERT_EQ(IMG_SavePNG(green, png.c_str()), 0);
    SDL_FreeSurface(green);

    DrawList list;
    const Vec2 quad[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    list.AddQuad(png, quad, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    const Vec2 other[4] = {{100, 0}, {150, 0}, {150, 50}, {100, 50}};
    list.AddQuad((dir.Path() / "missing.png").string(), other, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    renderer->Draw(list, Color{0, 0, 0, 1});
    // The second draw meets the missing file again, yet the log must still hold a single error, so
    // the failure has to be remembered between frames.
    renderer->Draw(list, Color{0, 0, 0, 1});
    const std::string file = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(renderer->SavePng(file));
    EXPECT_EQ(PixelOf(file, 25, 25), 0xff00ff00u);
    EXPECT_EQ(PixelOf(file, 125, 25), 0xff000000u);
    EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
}

TEST_F(SdlRendererTest, ATurnedTexturedQuadReachingPastTheScreenIsDrawnClippedWithoutACrash) {
    // A tall texture, as an atlas is, sampled by a turned quad larger than the screen: the
    // software rasteriser would read past the texture for the parts beyond the edges.
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, 644, 3518, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(atlas, nullptr, 0xff00ff00u);
    const std::string png = (dir.Path() / "atlas.png").string();
    ASSERT_EQ(IMG_SavePNG(atlas, png.c_str()), 0);
    SDL_FreeSurface(atlas);
    auto screen = SdlRenderer::CreateOffscreen(1080, 2340, font);
    ASSERT_TRUE(screen);
    DrawList list;
    // A square of side 1400 turned 0.7 radians about the screen's centre (540, 1170). Turned back,
    // the edge point (2, 1170) falls near (-411, 347) from the centre, within the half side of
    // 700, while (5, 5) falls near x = -1160, outside.
    const float half = 700;
    const float c = std::cos(0.7f);
    const float s = std::sin(0.7f);
    Vec2 quad[4];
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {540 + corners[i].x * c - corners[i].y * s, 1170 + corners[i].x * s + corners[i].y * c};
    // The part sampled is about 580 by 563 texels, nearly square like the quad and small against
    // the texture's height of 3518.
    list.AddQuad(png, quad, {0, 0}, {0.9f, 0.16f}, Color{1, 1, 1, 1});
    screen->Draw(list, Color{0, 0, 0, 1});
    const std::vector<uint32_t> pixels = screen->ReadPixels();
    ASSERT_EQ(pixels.size(), 1080u * 2340u);
    EXPECT_EQ(pixels[1170 * 1080 + 540], 0xff00ff00u) << "the middle is drawn";
    EXPECT_EQ(pixels[1170 * 1080 + 2], 0xff00ff00u) << "so is the part at the edge";
    EXPECT_EQ(pixels[5 * 1080 + 5], 0xff000000u) << "the corner lies outside the turned quad";
}

TEST(TriangleClipTest, ATriangleIsCutAtTheEdgesWithItsTextureAndColourInterpolated) {
    // From x = -100 to 100, u runs from 0 to 1 and red from 0 to 200, so a cut at x = 50 must give
    // u = 0.75 and red = 150.
    const SDL_Vertex triangle[3] = {{{-100, 0}, {0, 0, 0, 255}, {0, 0}},
                                    {{100, 0}, {200, 0, 0, 255}, {1, 0}},
                                    {{100, 100}, {200, 0, 0, 255}, {1, 1}}};
    std::vector<SDL_Vertex> out;
    ClipTriangle(triangle, SDL_FRect{0, 0, 50, 200}, out);
    // The output is a plain list of triangles, three vertices apiece, however many the cut shape
    // needs.
    ASSERT_EQ(out.size() % 3, 0u);
    ASSERT_FALSE(out.empty());
    for (const SDL_Vertex& v : out) {
        EXPECT_TRUE(v.position.x >= 0 && v.position.x <= 50 && v.position.y >= 0 && v.position.y <= 200);
        // Along this triangle u and red follow x.
        EXPECT_NEAR(v.tex_coord.x, (v.position.x + 100) / 200, 1e-5);
        // Colour channels are whole bytes, hence a tolerance of 1 against 1e-5 for the float
        // coordinate.
        EXPECT_NEAR(v.color.r, (v.position.x + 100), 1.0);
    }
    // Emptied so that the next check sees the second call's output alone.
    out.clear();
    ClipTriangle(triangle, SDL_FRect{300, 300, 10, 10}, out);
    EXPECT_TRUE(out.empty()) << "nothing inside";
    ClipTriangle(triangle, SDL_FRect{-200, -200, 400, 400}, out);
    EXPECT_EQ(out.size(), 3u) << "wholly inside, as it was";
}

TEST_F(SdlRendererTest, ATextureRelinkedOutsideTheAssetRootAfterItWasResolvedIsNotDrawn) {
    testing_support::TempDir elsewhere;
    const std::filesystem::path outside = elsewhere.Path() / "red.png";
    // Red goes outside the root and green inside, so a wrongly drawn pixel would tell which file
    // it came from.
    for (const auto& [file, color] :
         {std::pair{outside, 0xffff0000u}, std::pair{dir.Path() / "tex.png", 0xff00ff00u}}) {
        SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(solid, nullptr, color);
        ASSERT_EQ(IMG_SavePNG(solid, file.c_str()), 0);
        SDL_FreeSurface(solid);
    }
    // Resolving succeeds while the file is still a plain one inside the root, so the refusal has
    // to come later, when the renderer draws the texture.
    const auto texture = Resources::Resolve("tex.png", {""});
    ASSERT_TRUE(texture);
    // create_symlink fails if the name exists, so the file goes first. The path keeps its spelling
    // below the root; its target is what lies outside.
    std::filesystem::remove(*texture);
    std::filesystem::create_symlink(outside, *texture);

    DrawList list;
    const Vec2 quad[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    list.AddQuad(texture->string(), quad, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    renderer->Draw(list, Color{0, 0, 0, 1});
    const std::string shot = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(renderer->SavePng(shot));
    EXPECT_EQ(PixelOf(shot, 25, 25), 0xff000000u) << "the outside file was drawn";
    const auto errors = Log().Texts(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind("Resource path refused (links outside the asset root)", 0), 0u) << errors[0];
}

TEST_F(SdlRendererTest, RealFontMeasuresWiderTextWider) {
    // Sizes are compared with each other and not with fixed numbers, so the test does not depend
    // on one font's exact metrics.
    EXPECT_GT(font->MeasureLine("得分得分", 20).x, font->MeasureLine("得分", 20).x);
    EXPECT_GT(font->LineHeight(40), font->LineHeight(20));
    // Fifteen characters without a space: wrapping them to a width of 100 has to break between
    // characters.
    const auto lines = font->WrapLines("这是一个很长的句子需要换行显示", 20, 100);
    EXPECT_GT(lines.size(), 1u);
}

}  // namespace
