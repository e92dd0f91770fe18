/*
 * Exercises textures made at run time, the decoding of image files into pixels, and captures of
 * the screen. A dynamic texture is found by its name, and its sprite goes through the same
 * ImageDecoder as a sprite from a file; a capture comes back as a texture of the screen's size.
 * Decoders and capturers are functions installed by the tests, so results are known pixel by
 * pixel. Pixels are stored row by row, so the one at (x, y) has index y * width + x.
 */
#include "engine/core/Services.h"
#include "engine/ui/DynamicTexture.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/UiRegistry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;

using DynamicTextureTest = testing_support::ModuleTest;

TEST_F(DynamicTextureTest, ANameFindsItsTextureOnlyWhileSomeoneOwnsIt) {
    auto first = DynamicTexture::Create(3, 2);
    auto second = DynamicTexture::Create(3, 2);
    EXPECT_NE(first->Name(), second->Name());
    EXPECT_TRUE(DynamicTexture::IsDynamicName(first->Name()));
    EXPECT_EQ(DynamicTexture::Find(first->Name()), first);
    const std::string name = first->Name();
    // Find does not keep a texture alive, so dropping this last owner makes the name unknown. The
    // name had to be copied before, as first is null from here on.
    first.reset();
    EXPECT_EQ(DynamicTexture::Find(name), nullptr);
    EXPECT_EQ(DynamicTexture::Find(second->Name()), second);
    EXPECT_EQ(DynamicTexture::Find("Textures/card.png"), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(second->Pixels()[i], 0u) << "a new texture is transparent";
}

TEST_F(DynamicTextureTest, DirtyRectanglesAreClippedAndJoinedUntilTaken) {
    auto texture = DynamicTexture::Create(100, 50);
    const uint64_t drawn = UiRegistry::VisualVersion();
    EXPECT_FALSE(texture->TakeDirty());
    texture->MarkDirty({10, 10, 5, 5});
    EXPECT_GT(UiRegistry::VisualVersion(), drawn) << "the frame is drawn again";
    // Clipped to the 100 x 50 texture this is {90, 40, 10, 10}. Joined with the first it spans x
    // 10 to 100 and y 10 to 50, hence {10, 10, 90, 40}. The two rectangles below add nothing, so
    // the version stays at 2.
    texture->MarkDirty({90, 40, 30, 30});
    texture->MarkDirty({-5, -5, 0, 9});  // empty
    texture->MarkDirty({200, 0, 5, 5});  // outside
    EXPECT_EQ(texture->Version(), 2u);
    EXPECT_EQ(texture->TakeDirty(), (RectI{10, 10, 90, 40}));
    EXPECT_EQ(texture->TakenVersion(), 2u);
    EXPECT_FALSE(texture->TakeDirty());
}

TEST_F(DynamicTextureTest, ASizeBelowOnePixelIsRefused) {
    // Both sides are raised to 1, with one warning for the pair.
    auto texture = DynamicTexture::Create(0, -4);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 1);
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(DynamicTextureTest, ItsSpriteCoversTheWholeTextureAndDecodesToItsPixels) {
    auto texture = DynamicTexture::Create(4, 2);
    for (int i = 0; i < 8; ++i) texture->Pixels()[i] = 0xff000000u + static_cast<uint32_t>(i);
    const SpriteRef sprite = texture->AsSprite();
    EXPECT_EQ(sprite->texture, texture->Name());
    EXPECT_EQ(sprite->rect, (RectI{0, 0, 4, 2}));
    EXPECT_EQ(sprite->textureWidth, 4);
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
    // A copy is cut down to the right half, columns 2 and 3 of both rows, which are pixels 2, 3, 6
    // and 7. This test installs no decoder: the pixels come from the texture that the name leads
    // to.
    Sprite right = *sprite;
    right.rect = {2, 0, 2, 2};
    const std::optional<PixelImage> image = ImageDecoder::DecodeSprite(right);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xff000002u, 0xff000003u, 0xff000006u, 0xff000007u}));
}

class ImageDecoderTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Counting calls by file name lets a test tell a remembered result from a new decode. The
        // function captures this, so it must not be called once the fixture is gone.
        ImageDecoder::Install([this](const std::string& file, std::string&) -> std::optional<PixelImage> {
            ++decodes[file];
            if (file != "atlas.png") return std::nullopt;
            PixelImage image{4, 4, {}};
            // A pixel's value is its index in the 4 x 4 picture, so the values of a region show
            // where it was cut from.
            for (uint32_t i = 0; i < 16; ++i) image.pixels.push_back(i);
            return image;
        });
    }

    static Sprite Region(const std::string& texture, RectI rect) {
        Sprite sprite;
        sprite.name = "icon";
        sprite.texture = texture;
        sprite.rect = rect;
        return sprite;
    }

    std::map<std::string, int> decodes;
};

TEST_F(ImageDecoderTest, ASpriteIsItsRegionOfATextureDecodedOncePerFile) {
    // Row 2 starts at 8, so columns 1 and 2 hold 9 and 10; row 3 gives 13 and 14.
    const std::optional<PixelImage> a = ImageDecoder::DecodeSprite(Region("atlas.png", {1, 2, 2, 2}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 2);
    EXPECT_EQ(a->pixels, (std::vector<uint32_t>{9, 10, 13, 14}));
    ASSERT_TRUE(ImageDecoder::DecodeSprite(Region("atlas.png", {0, 0, 4, 1})));
    EXPECT_EQ(decodes["atlas.png"], 1);

    EXPECT_FALSE(ImageDecoder::DecodeSprite(Region("missing.png", {0, 0, 1, 1})));
    EXPECT_FALSE(ImageDecoder::DecodeSprite(Region("missing.png", {0, 0, 1, 1})));
    EXPECT_EQ(decodes["missing.png"], 1) << "a failure is remembered";
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Texture could not be decoded: missing.png"}));
}

TEST_F(ImageDecoderTest, ARegionOutsideItsTextureDecodesToNothing) {
    // From column 3 a width of 2 ends at 5, past the width of 4. The region is refused as a whole
    // and not clipped, and so is the one without width below.
    EXPECT_FALSE(ImageDecoder::DecodeSprite(Region("atlas.png", {3, 3, 2, 2})));
    EXPECT_FALSE(ImageDecoder::DecodeSprite(Region("atlas.png", {0, 0, 0, 2})));
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 2u);
}

TEST_F(ImageDecoderTest, AMalformedDecodeIsRefusedAndAResetUninstallsTheDecoder) {
    // This replaces the decoder from SetUp. A 3 x 3 image needs nine pixels and gets two.
    ImageDecoder::Install([](const std::string&, std::string&) { return PixelImage{3, 3, {1, 2}}; });
    EXPECT_FALSE(ImageDecoder::Decode("short.png"));
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Texture decoded to a malformed image: short.png"));
    Services::ResetAll();
    EXPECT_FALSE(ImageDecoder::Installed());
    EXPECT_FALSE(ImageDecoder::Decode("atlas.png"));
}

using ScreenCaptureTest = testing_support::ModuleTest;

TEST_F(ScreenCaptureTest, WithoutACapturerTheCaptureIsATransparentScreen) {
    Screen::SetSize(30, 20);
    const auto capture = ScreenCapture::Capture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Width(), 30);
    EXPECT_EQ(capture->Height(), 20);
    for (int i = 0; i < 30 * 20; ++i) ASSERT_EQ(capture->Pixels()[i], 0u);
    EXPECT_EQ(Log().Lines().size(), 1u);
}

TEST_F(ScreenCaptureTest, TheCapturersPictureFillsTheScreenSizedTexture) {
    Screen::SetSize(4, 2);
    int calls = 0;
    // The capturer holds this variable by reference, so a new value changes what the next capture
    // returns.
    std::optional<PixelImage> picture = PixelImage{4, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    ScreenCapture::Install([&] {
        ++calls;
        return picture;
    });
    EXPECT_EQ(calls, 0) << "nothing is captured until asked";
    EXPECT_EQ(ScreenCapture::Capture()->Pixels()[5], 6u);

    // A picture of another size is scaled to the screen.
    picture = PixelImage{2, 1, {0xffu, 0xeeu}};
    // Going from 2 x 1 to 4 x 2 turns each source pixel into a block of 2 x 2 without blending.
    const auto scaled = ScreenCapture::Capture();
    EXPECT_EQ(std::vector<uint32_t>(scaled->Pixels(), scaled->Pixels() + 8),
              (std::vector<uint32_t>{0xff, 0xff, 0xee, 0xee, 0xff, 0xff, 0xee, 0xee}));

    picture.reset();
    const auto failed = ScreenCapture::Capture();
    EXPECT_EQ(failed->Pixels()[0], 0u);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Screen capture failed, the capture is transparent"));
    EXPECT_EQ(calls, 3);
}

}  // namespace
