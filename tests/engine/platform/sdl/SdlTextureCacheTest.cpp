/*
 * Shows that one decode of a picture file serves both drawing and pixel reading. A counting
 * decoder is installed over the SDL one, and the tests mix draws, region reads and prefetches of
 * files in a temporary directory, then compare the counter. Prefetching runs in two modes, at the
 * start of the next frame and on a worker, and Frames moves the main loop on so that a request can
 * complete. Files that are missing or corrupt must leave the background untouched and be logged
 * once.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlImageDecoder.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/ImageDecoder.h"
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>

using namespace engine;

namespace {

// Colours are 0xAARRGGBB, matching SDL_PIXELFORMAT_ARGB8888, so 0x8000ff00 is green with alpha
// 0x80, 128 of 255.
constexpr uint32_t RED = 0xffff0000u;
constexpr uint32_t HALF_GREEN = 0x8000ff00u;
constexpr uint32_t BLUE = 0xff0000ffu;
constexpr uint32_t BLACK = 0xff000000u;

// The renderer and the code that reads pixels (the scratch cover) share one decode of each file,
// through the SDL decoder, counted.
class SdlTextureCacheTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
        atlas = (dir.Path() / "atlas.png").string();
        WritePicture(atlas);
        // The lambda captures this, so the installed decoder may be called only while the fixture
        // lives. The counter rises before the decode, so failed attempts count too.
        ImageDecoder::Install([this](const std::string& file, std::string& why) {
            ++decodes;
            return SdlImageDecoder::Decode(file, why);
        });
        renderer = SdlRenderer::CreateOffscreen(40, 20, nullptr);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // renderer without checking it again.
        ASSERT_TRUE(renderer);
    }

    // A 4 x 2 picture: red left half with a half-transparent green pixel, blue right half.
    static void WritePicture(const std::string& file) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(picture);
        const SDL_Rect left{0, 0, 2, 2};
        const SDL_Rect right{2, 0, 2, 2};
        const SDL_Rect corner{1, 1, 1, 1};
        SDL_FillRect(picture, &left, RED);
        SDL_FillRect(picture, &right, BLUE);
        // Filled last, because it replaces one of the red pixels. SDL_FillRect stores the value
        // without blending, so the alpha of 0x80 reaches the file. The rows are then red, red,
        // blue, blue and red, green, blue, blue.
        SDL_FillRect(picture, &corner, HALF_GREEN);
        ASSERT_EQ(IMG_SavePNG(picture, file.c_str()), 0);
        SDL_FreeSurface(picture);
    }

    // The texture size must agree with what WritePicture saves. The rectangle is x, y, width,
    // height in picture pixels, so {2, 0, 2, 2} is the blue half.
    Sprite Region(RectI rect) const {
        Sprite sprite;
        sprite.name = "region";
        sprite.texture = atlas;
        sprite.rect = rect;
        sprite.textureWidth = 4;
        sprite.textureHeight = 2;
        return sprite;
    }

    // The whole texture stretched over the target.
    DrawList WholePicture(const std::string& texture) const {
        DrawList list;
        // The target is 40 x 20, so one picture pixel covers 10 x 10 target pixels: (5, 5) falls
        // in picture pixel (0, 0), red, and (35, 15) in (3, 1), blue.
        const Vec2 quad[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
        list.AddQuad(texture, quad, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        return list;
    }

    // Pixels lie row by row, 40 to a row: At(5, 5) reads index 5 * 40 + 5 = 205. The width must
    // match the offscreen renderer made in SetUp.
    uint32_t At(int x, int y) { return renderer->ReadPixels()[static_cast<size_t>(y) * 40 + x]; }

    // Declared first and so destroyed last: the renderer goes before the directory that holds its
    // files.
    testing_support::TempDir dir;
    std::string atlas;
    // Atomic because with Ahead::Worker the decode can run on another thread than the test's
    // reads.
    std::atomic<int> decodes{0};
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlTextureCacheTest, ACoverReadForItsPixelsAndThenDrawnIsDecodedOnce) {
    const std::optional<PixelImage> cover = ImageDecoder::DecodeSprite(Region({0, 0, 2, 2}));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->pixels, (std::vector<uint32_t>{RED, RED, RED, HALF_GREEN}));
    renderer->Draw(WholePicture(atlas), Color{0, 0, 0, 1});
    EXPECT_EQ(At(5, 5), RED);
    EXPECT_EQ(At(35, 15), BLUE);
    // A region not read before, asked for after the draw, still comes from the first decode.
    ASSERT_TRUE(ImageDecoder::DecodeSprite(Region({2, 0, 2, 2})));
    EXPECT_EQ(decodes, 1);
}

TEST_F(SdlTextureCacheTest, APictureDecodedAheadBecomesTheSharingRenderersTextureAndIsNotDecodedAgain) {
    // Sharing is switched on before the prefetch, so that the picture arriving in Frames(1) can
    // become this renderer's texture before anything is drawn.
    renderer->ShareTextures();
    ImageDecoder::SetAhead(ImageDecoder::Ahead::NextFrame);
    const LoadRequestPtr<bool> request = ImageDecoder::Prefetch(atlas);
    EXPECT_FALSE(request->IsDone()) << "decoded at the start of the next frame";
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Asset());
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(renderer->CachedTextures(), 1u) << "the texture is made as the picture arrives";

    renderer->Draw(WholePicture(atlas), Color{0, 0, 0, 1});
    EXPECT_EQ(At(5, 5), RED);
    // The decoder kept no copy: regions and the whole picture are read back from the texture,
    // exactly, alpha and all.
    const std::optional<PixelImage> cover = ImageDecoder::DecodeSprite(Region({0, 0, 2, 2}));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->pixels, (std::vector<uint32_t>{RED, RED, RED, HALF_GREEN}));
    const std::shared_ptr<const PixelImage> whole = ImageDecoder::Shared(atlas);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels, (std::vector<uint32_t>{RED, RED, BLUE, BLUE, RED, HALF_GREEN, BLUE, BLUE}));
    // The region would span x 3 to 5 in a texture 4 wide, and it is refused whole instead of being
    // cut to fit.
    EXPECT_FALSE(ImageDecoder::DecodeSprite(Region({3, 0, 2, 2}))) << "outside the texture";
    EXPECT_EQ(decodes, 1);
    // No frame runs in between: unlike the first request, this one is complete as soon as it is
    // returned.
    EXPECT_EQ(ImageDecoder::Prefetch(atlas)->IsDone(), true)
        << "a picture known already is not decoded again";
    EXPECT_EQ(decodes, 1);
}

TEST_F(SdlTextureCacheTest, OnAWorkerADecodeInFlightIsWaitedForNotRepeated) {
    ImageDecoder::SetAhead(ImageDecoder::Ahead::Worker);
    const LoadRequestPtr<bool> request = ImageDecoder::Prefetch(atlas);
    // Needed at once (a first draw that cannot wait): it waits for the worker's decode.
    const std::shared_ptr<const PixelImage> picture = ImageDecoder::Shared(atlas);
    ASSERT_TRUE(picture);
    // Index 2 is the third pixel of the top row, the first blue one.
    EXPECT_EQ(picture->pixels[2], BLUE);
    EXPECT_TRUE(request->IsDone());
    renderer->Draw(WholePicture(atlas), Color{0, 0, 0, 1});
    EXPECT_EQ(At(35, 15), BLUE);
    Frames(1);  // the worker's completion comes after the picture was taken: nothing happens twice
    EXPECT_EQ(decodes, 1);
}

TEST_F(SdlTextureCacheTest, AMissingOrCorruptPictureIsReportedOnceAndDrawsNothing) {
    const std::string corrupt = (dir.Path() / "corrupt.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is decoded.
    std::ofstream(corrupt) << "not a picture";
    const std::string missing = (dir.Path() / "missing.png").string();
    ImageDecoder::SetAhead(ImageDecoder::Ahead::NextFrame);
    const LoadRequestPtr<bool> ahead = ImageDecoder::Prefetch(missing);
    Frames(1);
    ASSERT_TRUE(ahead->IsDone()) << "a failed decode still completes its request";
    EXPECT_FALSE(ahead->Asset());
    // The second round shows that a failure is remembered: drawing the same two files again adds
    // neither a warning nor a decode.
    for (int i = 0; i < 2; ++i) {
        for (const std::string& file : {missing, corrupt}) {
            renderer->Draw(WholePicture(file), Color{0, 0, 0, 1});
            EXPECT_EQ(At(20, 10), BLACK) << file;
        }
    }
    Sprite cover = Region({0, 0, 1, 1});
    cover.texture = corrupt;
    EXPECT_FALSE(ImageDecoder::DecodeSprite(cover)) << "the scratch cover falls back to plain colour";
    const std::vector<std::string> warnings = Log().Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << "one line per file";
    EXPECT_EQ(warnings[0], "Texture could not be decoded: " + missing + " (no such asset)");
    // The reason in brackets is left open, so just the start is compared. rfind with position 0
    // can match only at the beginning, which makes 0 mean "starts with".
    EXPECT_EQ(warnings[1].rfind("Texture could not be decoded: " + corrupt + " (", 0), 0u) << warnings[1];
    EXPECT_EQ(decodes, 2);
}

}  // namespace
