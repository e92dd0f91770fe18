/*
 * Draws DynamicTexture pixels through an offscreen SDL renderer and checks the colours read back.
 * The fixture supplies a 200 by 100 renderer, Solid makes a texture, Quad a draw list naming it,
 * and At samples the result. A draw list is given the texture's name, so tests can change or
 * release the texture between two draws of one list. Later tests turn to neighbouring image paths:
 * PNG decoding through the installed decoder, and screen capture through the installed capturer.
 */
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlImageDecoder.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/DynamicTexture.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

using namespace engine;

namespace {

// Pixels are 0xAARRGGBB with full alpha, so they can be compared directly with what ReadPixels
// returns.
constexpr uint32_t RED = 0xffff0000u;
constexpr uint32_t BLUE = 0xff0000ffu;
constexpr uint32_t GREEN = 0xff00ff00u;
constexpr uint32_t BLACK = 0xff000000u;

class SdlDynamicTextureTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
        // No font is passed, as the tests here draw no text.
        renderer = SdlRenderer::CreateOffscreen(200, 100, nullptr);
        ASSERT_TRUE(renderer);
    }

    // Fills the w * h pixels with one value and marks the whole texture for upload. Writing
    // through Pixels() alone is not enough: the first test shows that an unmarked change stays
    // invisible.
    static std::shared_ptr<DynamicTexture> Solid(int w, int h, uint32_t pixel) {
        auto texture = DynamicTexture::Create(w, h);
        std::fill(texture->Pixels(), texture->Pixels() + static_cast<size_t>(w) * h, pixel);
        texture->MarkAllDirty();
        return texture;
    }

    // The texture stretched over the screen rectangle (x, y, w, h).
    static DrawList Quad(const std::string& texture, float x, float y, float w, float h) {
        DrawList list;
        const Vec2 quad[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        list.AddQuad(texture, quad, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        return list;
    }

    // Reads the whole picture back for one pixel; 200 is the width given in SetUp, so (35, 5) is
    // element 5 * 200 + 35 = 1035.
    uint32_t At(int x, int y) { return renderer->ReadPixels()[static_cast<size_t>(y) * 200 + x]; }

    testing_support::TempDir dir;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlDynamicTextureTest, ItIsDrawnAndAMarkedChangeIsDrawnAgainButAnUnmarkedOneIsNot) {
    // Each of the 4 by 4 texels covers 10 by 10 screen pixels: (5, 5) samples texel 0, (15, 5)
    // texel 1 and (35, 35) texel 3 * 4 + 3 = 15.
    auto texture = Solid(4, 4, RED);
    const DrawList list = Quad(texture->Name(), 0, 0, 40, 40);
    renderer->Draw(list, Color{0, 0, 0, 1});
    EXPECT_EQ(At(5, 5), RED);
    EXPECT_EQ(At(35, 35), RED);

    // The top-left pixel changes and is marked; the bottom-right changes unmarked.
    texture->Pixels()[0] = BLUE;
    texture->Pixels()[15] = GREEN;
    texture->MarkDirty({0, 0, 1, 1});
    renderer->Draw(list, Color{0, 0, 0, 1});
    EXPECT_EQ(At(5, 5), BLUE);
    EXPECT_EQ(At(35, 35), RED) << "only the dirty rectangle is uploaded";
    EXPECT_EQ(At(15, 5), RED);
    EXPECT_EQ(renderer->DynamicTextures(), 1u);
}

TEST_F(SdlDynamicTextureTest, StraightAlphaBlendsOverWhatLiesBeneath) {
    auto texture = Solid(2, 2, 0x80ffffffu);
    renderer->Draw(Quad(texture->Name(), 0, 0, 20, 20), Color{0, 0, 0, 1});
    // White at alpha 0x80 over black gives 255 * 128 / 255 = 128 in the blue byte; the tolerance
    // of 2 leaves room for rounding. Treating the colour as premultiplied would give 255.
    const uint32_t pixel = At(10, 10);
    EXPECT_NEAR(static_cast<int>(pixel & 0xff), 128, 2) << std::hex << pixel;
}

TEST_F(SdlDynamicTextureTest, ATextureGoneIsDroppedAndItsNameDrawsNothing) {
    auto texture = Solid(4, 4, RED);
    const DrawList list = Quad(texture->Name(), 0, 0, 40, 40);
    renderer->Draw(list, Color{0, 0, 0, 1});
    ASSERT_EQ(renderer->DynamicTextures(), 1u);
    // Releases the test's only reference, while the list goes on holding the name.
    texture.reset();
    renderer->Draw(list, Color{0, 0, 0, 1});
    EXPECT_EQ(renderer->DynamicTextures(), 0u);
    EXPECT_EQ(At(5, 5), BLACK);
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty()) << "a gone texture is not a missing file";

    // A drawn texture dropped without another draw naming it goes at the next draw.
    auto other = Solid(8, 2, GREEN);
    renderer->Draw(Quad(other->Name(), 0, 0, 40, 40), Color{0, 0, 0, 1});
    EXPECT_EQ(At(5, 5), GREEN);
    other.reset();
    renderer->Draw(DrawList{}, Color{0, 0, 0, 1});
    EXPECT_EQ(renderer->DynamicTextures(), 0u);
}

TEST_F(SdlDynamicTextureTest, TwoRenderersEachSeeEveryChange) {
    auto second = SdlRenderer::CreateOffscreen(200, 100, nullptr);
    ASSERT_TRUE(second);
    auto texture = Solid(4, 4, RED);
    const DrawList list = Quad(texture->Name(), 0, 0, 40, 40);
    renderer->Draw(list, Color{0, 0, 0, 1});
    second->Draw(list, Color{0, 0, 0, 1});

    // The first renderer draws between the two marks, the second after both. Taking a rectangle in
    // one renderer must therefore not clear it for the other.
    texture->Pixels()[0] = BLUE;
    texture->MarkDirty({0, 0, 1, 1});
    renderer->Draw(list, Color{0, 0, 0, 1});  // takes the rectangle
    texture->Pixels()[15] = GREEN;
    texture->MarkDirty({3, 3, 1, 1});
    second->Draw(list, Color{0, 0, 0, 1});
    const std::vector<uint32_t> seen = second->ReadPixels();
    EXPECT_EQ(seen[5 * 200 + 5], BLUE) << "a change taken by the other renderer";
    EXPECT_EQ(seen[35 * 200 + 35], GREEN);
}

TEST_F(SdlDynamicTextureTest, ATurnedQuadReachingPastTheScreenIsDrawnThroughTheClippedPath) {
    auto texture = Solid(600, 600, GREEN);
    DrawList list;
    // A 300 by 300 square turned 0.6 radians about the screen's centre (100, 50). Its corners lie
    // off the screen, yet it covers (1, 50): turned back, that offset of (-99, 0) becomes about
    // (-82, 56), within the half side of 150.
    const float half = 150;
    const float c = std::cos(0.6f);
    const float s = std::sin(0.6f);
    Vec2 quad[4];
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {100 + corners[i].x * c - corners[i].y * s, 50 + corners[i].x * s + corners[i].y * c};
    list.AddQuad(texture->Name(), quad, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    renderer->Draw(list, Color{0, 0, 0, 1});
    EXPECT_EQ(At(100, 50), GREEN);
    EXPECT_EQ(At(1, 50), GREEN) << "the part at the edge";
}

TEST_F(SdlDynamicTextureTest, TheSdlDecoderReadsAPngWithItsAlpha) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(picture);
    // SDL_FillRect stores the value without blending, so the half alpha reaches the PNG as
    // written. The corner rectangle is the pixel at (2, 1), index 1 * 3 + 2 = 5 of the decoded
    // image.
    SDL_FillRect(picture, nullptr, 0x80112233u);
    const SDL_Rect corner{2, 1, 1, 1};
    SDL_FillRect(picture, &corner, RED);
    const std::string png = (dir.Path() / "cover.png").string();
    ASSERT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
    SDL_FreeSurface(picture);

    SdlImageDecoder::Install();
    const std::optional<PixelImage> image = ImageDecoder::Decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels[0], 0x80112233u);
    EXPECT_EQ(image->pixels[5], RED);

    EXPECT_FALSE(ImageDecoder::Decode((dir.Path() / "missing.png").string()));
    const std::string text = (dir.Path() / "text.png").string();
    FILE* file = std::fopen(text.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs("not a picture", file);
    std::fclose(file);
    EXPECT_FALSE(ImageDecoder::Decode(text));
    // Two failed decodes, one warning apiece, in call order. The second is matched by its
    // beginning (rfind at position 0), which leaves the reason in the brackets open.
    const std::vector<std::string> warnings = Log().Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0],
              "Texture could not be decoded: " + (dir.Path() / "missing.png").string() + " (no such asset)");
    EXPECT_EQ(warnings[1].rfind("Texture could not be decoded: " + text + " (", 0), 0u) << warnings[1];
}

TEST_F(SdlDynamicTextureTest, ACaptureIsThePictureLastDrawnThroughTheInstalledCapturer) {
    Screen::SetSize(200, 100);
    DrawList list = Quad("", 20, 10, 50, 30);
    // The lambda captures by reference, so it is usable only while the local list and the
    // fixture's renderer live.
    ScreenCapture::Install([&]() -> std::optional<PixelImage> {
        renderer->Draw(list, Color{0, 0, 1, 1});
        return PixelImage{renderer->Width(), renderer->Height(), renderer->ReadPixels()};
    });
    const std::shared_ptr<DynamicTexture> capture = ScreenCapture::Capture();
    ASSERT_EQ(capture->Width(), 200);
    ASSERT_EQ(capture->Height(), 100);
    // Index 20 * 200 + 40 is (40, 20), inside the white quad spanning 20 to 70 by 10 to 40; (150,
    // 80) lies outside it and shows the blue background.
    EXPECT_EQ(capture->Pixels()[20 * 200 + 40], 0xffffffffu);
    EXPECT_EQ(capture->Pixels()[80 * 200 + 150], BLUE);

    // The capture is itself drawable, as the card-change transition shows it.
    ScreenCapture::Install(nullptr);
    // Drawn at its own size, one texel per pixel, over black, so the blue at (150, 80) has to come
    // from the capture.
    renderer->Draw(Quad(capture->Name(), 0, 0, 200, 100), Color{0, 0, 0, 1});
    EXPECT_EQ(At(40, 20), 0xffffffffu);
    EXPECT_EQ(At(150, 80), BLUE);
}

}  // namespace
