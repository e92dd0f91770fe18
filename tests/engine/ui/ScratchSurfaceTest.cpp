/*
 * Tests a scratch-off cover at three levels: the bare ScratchMask with a ScratchBrush, a
 * ScratchSurface stamped directly or through pointer events, and a ScratchProgress that listens to
 * the surface and reports completion. The fixture's decoder serves pictures from an in-memory map,
 * so a test fills that map before it builds the surface whose materials name them. Stamps lower
 * mask cells from 255 towards 0, and the erased fraction follows from those cells. The surface's
 * own fraction is checked repeatedly against a full scan of the mask, which serves as the
 * reference.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/ScratchProgress.h"
#include "engine/ui/ScratchSurface.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ui_test;

constexpr uint32_t OPAQUE_RED = 0xffff0000u;

PixelImage Filled(int width, int height, uint32_t pixel) {
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int.
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, pixel)};
}

// The width and height have to match the picture stored under the same name, or the sprite would
// not cover the whole of it.
SpriteRef WholeSprite(const std::string& texture, int width, int height) {
    return MakeSprite(texture, {0, 0, width, height}, 0);
}

// The sum of (255 - m) over every cell, counted or not.
int64_t ErasedEverywhere(const ScratchMask& mask) {
    // An untouched cell holds 255 and adds nothing, so an intact mask sums to 0 and a wholly
    // erased 180 x 120 mask to 21,600 x 255 = 5,508,000.
    int64_t sum = 0;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) sum += 255 - mask.At(x, y);
    return sum;
}

// Shared scene for the surface tests: a root canvas to hang covers on, an event system to receive
// pointers and a decoder that needs no files.
class ScratchSurfaceTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = MakeRootCanvas("UIRoot");
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        // The lambda looks in the map at each call, not once here, so pictures added after SetUp
        // are found. A name that is not in the map yields no picture.
        ImageDecoder::Install([this](const std::string& file, std::string&) -> std::optional<PixelImage> {
            auto found = pictures.find(file);
            if (found == pictures.end()) return std::nullopt;
            return found->second;
        });
    }

    // A surface over a centred rectangle, configured before its mask is built.
    ScratchSurface* MakeSurface(Vec2 size, const std::function<void(ScratchSurface&)>& configure = {},
                                SceneObject* parent = nullptr) {
        auto* rect = MakeRect(parent ? parent : &root->Owner(), "Cover", size);
        auto* surface = rect->Owner().AddComponent<ScratchSurface>();
        // Without a callback Init is not called here, which leaves the surface to be started by
        // the first frame. A test that passes a callback gets a surface that is ready at once.
        if (configure) {
            configure(*surface);
            surface->Init();
        }
        return surface;
    }

    // Plays a press, moves and a release at the last point. The path must hold at least one point,
    // since front() and back() are undefined on an empty vector; a single point gives a press and
    // release with no move.
    void Drag(const std::vector<Vec2>& path) {
        events->PointerDown(path.front());
        for (size_t i = 1; i < path.size(); ++i) events->PointerMove(path[i]);
        events->PointerUp(path.back());
    }

    Canvas* root = nullptr;
    EventSystem* events = nullptr;
    // Keyed by the name the decoder is asked for, which is the texture name given to WholeSprite.
    std::map<std::string, PixelImage> pictures;
};

// Each row scratches at random with one brush; the kept fraction must equal a scan after every call.
struct BrushCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // characters that GoogleTest accepts there, which rules out spaces.
    const char* name;
    // The round brush is 64 cells wide at scale 1, as the 16 cells at 0.25 further down show. So
    // 0.05 gives about 3 cells, while 5 gives 320, more than the 180 x 120 mask.
    Vec2 scale;
    // A hard square brush picture of this many pixels instead of the round brush (0: round).
    int squareBrush = 0;
    // A cover whose left third is transparent, measured with a cut-off, so only some cells count.
    bool cutOff = false;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BrushCase& c, std::ostream* out) { *out << c.name; }

class ScratchFractionTest : public ScratchSurfaceTest, public testing::WithParamInterface<BrushCase> {};

TEST_P(ScratchFractionTest, TheKeptFractionEqualsAFullScanAfterRandomStampsAndLines) {
    const BrushCase& row = GetParam();
    // Rows with the round brush have squareBrush 0; the maximum keeps their picture at a valid 1 x
    // 1 although no material uses it.
    pictures["brush.png"] = Filled(std::max(row.squareBrush, 1), std::max(row.squareBrush, 1), 0xff000000u);
    PixelImage cover = Filled(90, 60, OPAQUE_RED);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 30; ++x) cover.pixels[static_cast<size_t>(y) * 90 + x] = 0x00ff0000u;
    pictures["cover.png"] = cover;
    // Capturing by reference is sound because MakeSurface calls the lambda before it returns.
    ScratchSurface* surface = MakeSurface({180, 120}, [&](ScratchSurface& s) {
        s.brushScale = row.scale;
        if (row.squareBrush > 0)
            s.eraserMaterial = Material{"", WholeSprite("brush.png", row.squareBrush, row.squareBrush), {}};
        if (row.cutOff) {
            s.coverMaterial = Material{"", WholeSprite("cover.png", 90, 60), {}};
            s.progressMaterial = Material{"MaskProgressCutOff", nullptr, {{"_CutOff", 0.5f}}};
        }
    });
    ASSERT_EQ(surface->MaskWidth(), 180);
    ASSERT_EQ(surface->MaskHeight(), 120);
    // The 90 x 60 cover is stretched over 180 x 120 cells, so its 30 transparent columns become
    // 60. Their alpha of 0 lies under the cut-off of 0.5, which leaves 120 x 120 counted cells.
    EXPECT_EQ(surface->Mask().CountedCells(), row.cutOff ? 120 * 120 : 180 * 120);

    // The fixed seed repeats the same points on each run with the same standard library, so a
    // failure reported after some call can be reproduced.
    std::mt19937 random(7);
    // Centres reach well past the edges, so many stamps are partly outside the mask.
    std::uniform_real_distribution<float> x(-60, 240);
    std::uniform_real_distribution<float> y(-60, 180);
    for (int i = 0; i < 200; ++i) {
        // Braces evaluate their elements from left to right, so x is drawn before y on every
        // compiler. Parentheses would leave that order open and could change the sequence.
        const Vec2 a{x(random), y(random)};
        const Vec2 b{x(random), y(random)};
        // Calls 0, 3, 6 and so on draw lines: 67 of the 200, the other 133 being single stamps.
        // Both points are drawn either way, so the branch does not shift the random sequence.
        if (i % 3 == 0) {
            surface->StampLine(a, b);
        } else {
            surface->StampAt(a);
        }
        // Checked inside the loop with an assertion that ends the test, so the message names the
        // first call after which the kept value and the scan part ways.
        ASSERT_DOUBLE_EQ(surface->Mask().ErasedFraction(), surface->ErasedFractionByScan())
            << "after call " << i;
        ASSERT_FLOAT_EQ(surface->ErasedFraction(), static_cast<float>(surface->ErasedFractionByScan()));
    }
    EXPECT_GT(surface->ErasedFraction(), 0.0f);
    // With a cut-off, the helper would also add erased cells that do not count, so the two sums
    // are only comparable when every cell counts.
    if (!row.cutOff) {
        EXPECT_EQ(surface->Mask().ErasedSum(), ErasedEverywhere(surface->Mask()));
    }
}

// The optional third value is squareBrush and the fourth cutOff. A 31-pixel square at half scale
// comes to 15.5 cells, so that row covers a brush whose size is not a whole number.
INSTANTIATE_TEST_SUITE_P(
    Brushes, ScratchFractionTest,
    testing::Values(BrushCase{"TinyRound", {0.05f, 0.05f}}, BrushCase{"DefaultRound", {2, 2}},
                    BrushCase{"StretchedRound", {0.3f, 1.5f}}, BrushCase{"RoundWiderThanTheMask", {5, 5}},
                    BrushCase{"HardSquare", {1, 1}, 25}, BrushCase{"HardSquareHalfScale", {0.5f, 0.5f}, 31},
                    BrushCase{"RoundOverACutOffCover", {0.5f, 0.5f}, 0, true},
                    BrushCase{"SquareOverACutOffCover", {1, 1}, 17, true}),
    [](const testing::TestParamInfo<BrushCase>& brush) { return std::string(brush.param.name); });

TEST(ScratchMaskTest, AStampScalesEachCellByTheBrushsTransparencyAndAnOpaqueBrushErases) {
    ScratchMask mask;
    mask.Reset(3, 1);
    // Alpha 0x80 is 128 of 255, so one stamp lets 255 - 128 = 127 parts of 255 remain.
    const ScratchBrush half = ScratchBrush::FromImage(Filled(1, 1, 0x80000000u), 1, 1);
    const ScratchBrush opaque = ScratchBrush::FromImage(Filled(1, 1, 0xff000000u), 1, 1);
    ScratchMask::Change change = mask.Stamp(half, {0, 0});
    EXPECT_EQ(mask.At(0, 0), 127) << "255 x 127 / 255";
    EXPECT_EQ(change.rect, (RectI{0, 0, 1, 1}));
    mask.Stamp(half, {0, 0});
    EXPECT_EQ(mask.At(0, 0), 63) << "127 x 127 / 255 = 63.25, rounded";
    mask.Stamp(opaque, {2, 0});
    EXPECT_EQ(mask.At(2, 0), 0);
    EXPECT_EQ(mask.At(1, 0), 255);
    // The first cell has lost 192 and the last 255, together 447; the middle cell is untouched and
    // adds nothing.
    EXPECT_EQ(mask.ErasedSum(), (255 - 63) + 255);
    EXPECT_FALSE(mask.Stamp(opaque, {2, 0}).Changed()) << "nothing left to erase there";
    EXPECT_FALSE(mask.Stamp(opaque, {5, 0}).Changed()) << "off the mask";
}

TEST(ScratchMaskTest, AStampPastACornerChangesNothing) {
    ScratchMask mask;
    mask.Reset(30, 20);
    const ScratchBrush brush = ScratchBrush::SoftDisc(64, 64);
    // The brush reaches 32 cells from its centre, so a centre 200 cells out stays clear of the 30
    // x 20 mask on both axes. The value 1e30 does not fit an int, and C++ leaves such a conversion
    // undefined, so these rows also cover positions that cannot become cell indices directly.
    for (const Vec2 centre : {Vec2{200, -200}, Vec2{-200, 200}, Vec2{1e30f, -1e30f}, Vec2{-1e30f, -1e30f}}) {
        const ScratchMask::Change change = mask.Stamp(brush, centre);
        EXPECT_FALSE(change.Changed()) << centre.x << ", " << centre.y << ": " << change.rect.x << " "
                                       << change.rect.y << " " << change.rect.w << " " << change.rect.h;
    }
    EXPECT_EQ(mask.ErasedSum(), 0);
}

TEST(ScratchMaskTest, NoCountedCellsMeansNoProgress) {
    ScratchMask mask;
    mask.Reset(4, 4);
    // One flag per cell in a 4 x 4 mask, all zero, so the number of counted cells that the
    // fraction would be divided by is 0.
    mask.SetCounted(std::vector<uint8_t>(16, 0));
    mask.EraseAll();
    // The result must be a plain 0: a 0 / 0 would give NaN, which is not equal to anything and
    // would fail here.
    EXPECT_EQ(mask.ErasedFraction(), 0);
    EXPECT_EQ(mask.ErasedFractionByScan(), 0);
}

TEST_F(ScratchSurfaceTest, ACutOffCoverCountsOnlyItsOpaqueCells) {
    // The left half of the cover picture is transparent.
    PixelImage cover = Filled(100, 40, OPAQUE_RED);
    // Alpha 0x10 is 16 / 255, about 0.06, which lies under the cut-off of 0.2 but is not zero. The
    // half is left out by the threshold and not by being fully clear.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) cover.pixels[static_cast<size_t>(y) * 100 + x] = 0x10ff0000u;
    pictures["cover.png"] = cover;
    pictures["brush.png"] = Filled(10, 10, 0xff000000u);
    // Both rounds set the same _CutOff value, so the shader name alone decides whether it is
    // applied.
    for (const char* shader : {"MaskProgressCutOff", "Plain"}) {
        ScratchSurface* surface = MakeSurface({100, 40}, [&](ScratchSurface& s) {
            s.coverMaterial = Material{"", WholeSprite("cover.png", 100, 40), {}};
            s.eraserMaterial = Material{"", WholeSprite("brush.png", 10, 10), {}};
            s.brushScale = {1, 1};
            s.progressMaterial = Material{shader, nullptr, {{"_CutOff", 0.2f}}};
        });
        // Stamps whose brush lies wholly on the left half.
        for (int y = 5; y < 40; y += 10)
            surface->StampLine({5, static_cast<float>(y)}, {45, static_cast<float>(y)});
        // Centre rows 5, 15, 25 and 35 with a 10-cell brush cover rows 0 to 39, and centres from 5
        // to 45 cover columns 0 to 49. The left half is gone and column 50 is untouched.
        ASSERT_DOUBLE_EQ(surface->ErasedFractionByScan(), surface->Mask().ErasedFraction());
        if (std::string(shader) == "MaskProgressCutOff") {
            EXPECT_EQ(surface->ErasedFraction(), 0.0f) << "the transparent half does not count";
            for (int y = 5; y < 40; y += 10)
                surface->StampLine({55, static_cast<float>(y)}, {95, static_cast<float>(y)});
            // Centres from 55 to 95 erase columns 50 to 99, which are all the counted cells, so
            // the fraction reaches 1.
            EXPECT_FLOAT_EQ(surface->ErasedFraction(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(surface->ErasedFraction(), 0.5f) << "another shader counts every cell";
        }
        SceneObject::DestroyImmediate(&surface->Owner());
    }
}

TEST_F(ScratchSurfaceTest, TheCoverTextureShowsThePictureThroughTheMaskAndAStampMarksOnlyItsRectangle) {
    pictures["cover.png"] = Filled(2, 2, 0xff3366ccu);
    ScratchSurface* surface = MakeSurface({64, 32}, [&](ScratchSurface& s) {
        s.coverMaterial = Material{"", WholeSprite("cover.png", 2, 2), {}};
        s.brushScale = {0.25f, 0.25f};  // a 16-cell round brush
    });
    // Holding this reference does not compose anything later on; only a new call of Texture() or a
    // draw brings pending stamps into the pixels.
    const auto& texture = surface->Texture();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Width(), 64);
    ASSERT_EQ(texture->Height(), 32);
    EXPECT_EQ(texture->Pixels()[0], 0xff3366ccu) << "the picture, resampled to the mask";
    // Discards the rectangle left by the first composition, so that the next one taken belongs to
    // the stamp alone.
    texture->TakeDirty();

    surface->StampAt({20, 10});
    EXPECT_FALSE(texture->TakeDirty()) << "stamps are composed when the texture is next drawn or read";
    // This goes through the surface again, unlike the check above, and that call composes the
    // waiting stamp.
    const std::optional<RectI> dirty = surface->Texture()->TakeDirty();
    ASSERT_TRUE(dirty);
    EXPECT_LE(dirty->w, 16);
    EXPECT_LE(dirty->h, 16);
    // A 16-cell brush centred on 20 spans columns 12 to 27, so its right edge may be at most 28.
    EXPECT_TRUE(dirty->x >= 12 && dirty->x + dirty->w <= 28) << dirty->x << " + " << dirty->w;
    const ScratchMask& mask = surface->Mask();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t pixel = texture->Pixels()[y * 64 + x];
            ASSERT_EQ(pixel & 0xffffffu, 0x3366ccu);
            // The picture is opaque, so its alpha times the mask over 255 is the mask value
            // itself.
            ASSERT_EQ(pixel >> 24, mask.At(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(mask.At(20, 10), 0) << "the brush's middle is opaque";

    // Drawn as one quad over the rectangle with that texture.
    DrawList list;
    UiRenderer::Instance().Build(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, texture->Name());
    // The draw command carries only a name, so the name must lead back to the same texture object.
    EXPECT_EQ(DynamicTexture::Find(texture->Name()), texture);
}

TEST_F(ScratchSurfaceTest, WithoutAPictureTheCoverIsTheGraphicsColour) {
    // Takes away the fixture's decoder before the surface is built, so the cover material names a
    // picture that cannot be decoded.
    ImageDecoder::Install(nullptr);
    ScratchSurface* surface = MakeSurface({8, 8}, [](ScratchSurface& s) {
        s.coverMaterial = Material{"", WholeSprite("cover.png", 8, 8), {}};
        s.SetColor({0, 1, 0, 1});
    });
    // The texture stays white and the green travels in the vertex colours, so the tint is not
    // applied twice.
    EXPECT_EQ(surface->Texture()->Pixels()[0], 0xffffffffu);
    DrawList list;
    UiRenderer::Instance().Build(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].vertices[0].color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty()) << "no decoder is no fault";
}

TEST_F(ScratchSurfaceTest, CompletionFiresOnceAtTheRateAndErasesTheRestOfTheCover) {
    ScratchSurface* surface = MakeSurface({100, 100}, [](ScratchSurface& s) {
        s.brushScale = {0.25f, 0.25f};
    });
    auto* progress = surface->Owner().AddComponent<ScratchProgress>();
    progress->Init();
    std::vector<float> completions;
    std::vector<float> changes;
    progress->completed.Add(
        [&](float fraction) {
            // The scan runs inside the listener because the order matters: the surface must
            // already be bare when listeners hear of completion.
            completions.push_back(fraction);
            EXPECT_DOUBLE_EQ(surface->ErasedFractionByScan(), 1.0)
                << "the rest is gone before completed is heard";
        },
        nullptr);
    progress->progressChanged.Add([&](float fraction) { changes.push_back(fraction); }, nullptr);

    float before = 0;
    // No fraction can be negative, so the comparison below fails if this is never assigned.
    float reached = -1;
    for (int row = 4; row < 100 && completions.empty(); row += 8) {
        before = surface->ErasedFraction();
        surface->StampLine({0, static_cast<float>(row)}, {99, static_cast<float>(row)});
        // Erasing the rest raises a further change after the one that reached the rate, so the
        // wanted value is the last but one. at() throws if fewer than two changes were heard.
        if (!completions.empty()) reached = changes.at(changes.size() - 2);
    }
    ASSERT_EQ(completions.size(), 1u);
    // No finishRate is set here, so these two bounds also pin the default at 0.7: the line before
    // stayed under it and the last one reached it.
    EXPECT_LT(before, 0.7f);
    EXPECT_GE(completions[0], 0.7f);
    EXPECT_EQ(completions[0], reached) << "the fraction that reached the rate, not the erased whole";
    EXPECT_TRUE(progress->IsCompleted());
    EXPECT_FLOAT_EQ(progress->GetProgress(), 1.0f);
    for (int i = 0; i < 100 * 100; ++i) ASSERT_EQ(surface->Texture()->Pixels()[i] >> 24, 0u);

    // Nothing fires again until the progress is reset.
    surface->ResetRenderTexture();
    for (int row = 4; row < 100; row += 8)
        surface->StampLine({0, static_cast<float>(row)}, {99, static_cast<float>(row)});
    // Refilling the cover leaves the tracker completed, so scratching it bare a second time adds
    // no completion.
    EXPECT_EQ(completions.size(), 1u);

    surface->ResetRenderTexture();
    // Both resets are needed for a new card: the surface gets its cover back, and the tracker
    // forgets that it completed.
    progress->ResetProgress();
    EXPECT_EQ(progress->GetProgress(), 0.0f);
    EXPECT_FALSE(progress->IsCompleted());
    for (int row = 4; row < 100 && completions.size() < 2; row += 8)
        surface->StampLine({0, static_cast<float>(row)}, {99, static_cast<float>(row)});
    EXPECT_EQ(completions.size(), 2u) << "the next card completes too";
}

// A card completes when the erased share reaches the rate, so erasing exactly the rate's share
// of the cells completes it and one cell fewer does not; 0.7 is the shipped card's rate.
TEST_F(ScratchSurfaceTest, ErasingExactlyTheRatesShareCompletesAndOneCellLessDoesNot) {
    pictures["cell.png"] = Filled(1, 1, 0xff000000u);
    for (const float rate : {0.7f, 0.5f, 0.25f, 0.01f, 1.0f}) {
        SCOPED_TRACE(rate);
        ScratchSurface* surface = MakeSurface({20, 10}, [](ScratchSurface& s) {
            s.eraserMaterial = Material{"", WholeSprite("cell.png", 1, 1), {}};
            s.brushScale = {1, 1};
        });
        auto* progress = surface->Owner().AddComponent<ScratchProgress>();
        progress->finishRate = rate;
        progress->Init();
        std::vector<float> completions;
        progress->completed.Add([&](float fraction) { completions.push_back(fraction); }, nullptr);
        const int cells = surface->MaskWidth() * surface->MaskHeight();
        ASSERT_EQ(cells, 200);
        // Rounds to the nearest cell, because a rate such as 0.7f is not exact in binary and
        // truncation could lose a cell. The shares are 140, 100, 50, 2 and 200 of the 200 cells.
        const int share = static_cast<int>(std::lround(rate * static_cast<float>(cells)));
        // The i-th cell in reading order.
        const auto cell = [](int i) {
            // With 20 cells to a row, cell 47 is column 7 of row 2.
            const int row = i / 20;
            return Vec2{static_cast<float>(i % 20), static_cast<float>(row)};
        };
        for (int i = 0; i < share - 1; ++i) surface->StampAt(cell(i));
        ASSERT_DOUBLE_EQ(surface->ErasedFractionByScan(), static_cast<double>(share - 1) / cells);
        EXPECT_TRUE(completions.empty()) << "one cell short of the rate";
        surface->StampAt(cell(share - 1));
        ASSERT_EQ(completions.size(), 1u) << "the share erased is exactly the rate";
        // An exact comparison: 140 / 200 narrowed to float is the very value of 0.7f.
        EXPECT_EQ(completions[0], rate);
        EXPECT_TRUE(progress->IsCompleted());
    }
}

TEST_F(ScratchSurfaceTest, TheTrackerWatchesTheSurfaceOnItsObjectFromItsFirstFrame) {
    ScratchSurface* surface = MakeSurface({50, 50});
    auto* progress = surface->Owner().AddComponent<ScratchProgress>();
    progress->finishRate = 0.5f;
    int completions = 0;
    progress->completed.Add([&](float) { ++completions; }, nullptr);
    // Neither component has had Init called, so this frame has to start both and connect them
    // before the stamp.
    Frames(1);
    surface->StampAt({25, 25});
    EXPECT_EQ(completions, 1);
}

TEST_F(ScratchSurfaceTest, TouchesAreIgnoredUntilInputIsEnabledAndAfterCompletionUntilReset) {
    ScratchSurface* surface = MakeSurface({200, 200}, [](ScratchSurface& s) { s.brushScale = {0.5f, 0.5f}; });
    auto* progress = surface->Owner().AddComponent<ScratchProgress>();
    // Five per cent of 200 x 200 is 2,000 cells, little enough for one stroke of the 32-cell brush
    // to complete the card.
    progress->finishRate = 0.05f;
    progress->Init();
    int heard = 0;
    surface->erased.Add([&](float) { ++heard; }, nullptr);
    const std::vector<Vec2> stroke = {ScreenOf({-80, 0}), ScreenOf({-40, 0}), ScreenOf({0, 0})};

    Drag(stroke);
    EXPECT_EQ(surface->ErasedFraction(), 0.0f);
    EXPECT_EQ(heard, 0);

    surface->SetInputEnabled(true);
    Drag(stroke);
    EXPECT_GT(surface->ErasedFraction(), 0.0f);
    ASSERT_TRUE(progress->IsCompleted());

    surface->ResetRenderTexture();
    EXPECT_TRUE(surface->InputEnabled()) << "a fresh cover keeps the input flag";
    // Taken after the reset, so that anything the reset itself announces is not mistaken for a
    // touch.
    const int afterReset = heard;
    Drag(stroke);
    EXPECT_EQ(heard, afterReset) << "a completed card takes no touches";

    progress->ResetProgress();
    Drag(stroke);
    EXPECT_GT(heard, afterReset);
}

TEST_F(ScratchSurfaceTest, ResetRenderTextureGivesAWholeCover) {
    // The alpha of 0xc0 shows that a restored cover has the picture's own transparency and is not
    // simply made opaque.
    pictures["cover.png"] = Filled(4, 4, 0xc0123456u);
    ScratchSurface* surface = MakeSurface({40, 40}, [](ScratchSurface& s) {
        s.coverMaterial = Material{"", WholeSprite("cover.png", 4, 4), {}};
        s.brushScale = {0.5f, 0.5f};
    });
    surface->StampLine({0, 0}, {39, 39});
    surface->EraseAll();
    ASSERT_EQ(surface->ErasedFraction(), 1.0f);
    surface->Texture()->TakeDirty();
    surface->ResetRenderTexture();
    EXPECT_EQ(surface->ErasedFraction(), 0.0f);
    EXPECT_EQ(surface->ErasedFractionByScan(), 0.0);
    for (int i = 0; i < 40 * 40; ++i) ASSERT_EQ(surface->Texture()->Pixels()[i], 0xc0123456u);
    // The loop above composed the new cover without taking its dirty rectangle, so the whole 40 x
    // 40 area is still waiting here.
    EXPECT_EQ(surface->Texture()->TakeDirty(), (RectI{0, 0, 40, 40}));
}

TEST_F(ScratchSurfaceTest, ADragThroughTheEventSystemErasesAlongItsPathOnAMovedAndScaledCard) {
    // The card's parent doubles it and moves it right, so a screen pixel is half a mask cell.
    auto* holder = MakeRect(&root->Owner(), "Holder", {10, 10}, {100, 50});
    holder->GetTransform().SetLocalScale({2, 2, 1});
    ScratchSurface* surface = MakeSurface(
        {100, 80},
        [](ScratchSurface& s) {
            // An eighth of 64 cells makes the brush 8 cells wide, a reach of 4 to each side.
            s.brushScale = {0.125f, 0.125f};
        },
        &holder->Owner());
    surface->SetInputEnabled(true);
    ASSERT_EQ(surface->MaskWidth(), 100);
    ASSERT_EQ(surface->MaskHeight(), 80);
    // The card spans canvas x 0..200 and y -30..130; its mask row 40 is canvas y 50.
    const Vec2 from = ScreenOf({20, 50});
    const Vec2 to = ScreenOf({180, 50});
    std::vector<Vec2> path;
    // Nine points, 20 canvas units or 10 cells apart. That is wider than the 8-cell brush, so the
    // path is unbroken only if the surface joins successive points with lines.
    for (int i = 0; i <= 8; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / 8));
    Drag(path);

    const ScratchMask& mask = surface->Mask();
    // Starts and ends 2 cells inside columns 10 and 90, so the soft rim of the round brush at the
    // ends does not matter.
    for (int x = 12; x <= 88; ++x) EXPECT_EQ(mask.At(x, 40), 0) << "cell " << x << " lies on the path";
    EXPECT_EQ(mask.At(50, 10), 255) << "far above the path";
    EXPECT_EQ(mask.At(50, 70), 255) << "far below the path";
    EXPECT_EQ(mask.At(2, 40), 255) << "before its start";
    EXPECT_DOUBLE_EQ(surface->Mask().ErasedFraction(), surface->ErasedFractionByScan());
}

TEST_F(ScratchSurfaceTest, ALineIsStampedAtMostAQuarterOfTheBrushApart) {
    pictures["dot.png"] = Filled(8, 8, 0xff000000u);
    ScratchSurface* surface = MakeSurface({200, 20}, [](ScratchSurface& s) {
        s.eraserMaterial = Material{"", WholeSprite("dot.png", 8, 8), {}};
        s.brushScale = {1, 1};
    });
    // The brush reaches 4 cells to each side, so centres from 4 to 196 are just enough to cover
    // columns 0 to 199.
    surface->StampLine({4, 10}, {196, 10});
    // With an 8-cell square brush, any gap between stamps would leave a covered cell on the row.
    for (int x = 0; x < 200; ++x) EXPECT_EQ(surface->Mask().At(x, 10), 0) << x;
}

TEST_F(ScratchSurfaceTest, BadSettingsFallBackWithAWarning) {
    ScratchSurface* surface = MakeSurface({30, 20}, [](ScratchSurface& s) {
        s.maskResolution = -3;
        s.brushScale = {std::numeric_limits<float>::quiet_NaN(), 1};
    });
    // At the fallback resolution of 1 the mask has one cell per canvas unit, hence 30 x 20 for
    // this rectangle.
    EXPECT_EQ(surface->MaskWidth(), 30);
    EXPECT_EQ(surface->MaskHeight(), 20);
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Scratch mask resolution -3.000000 refused; using 1"));
    EXPECT_TRUE(Log().Contains(LogLevel::Warning, "Scratch brush scale nan x 1.000000 refused; using 1 x 1"));
    surface->StampAt({15, 10});
    // After a valid stamp come an endless line and a far-off centre; neither may hang, disturb the
    // mask or part the kept fraction from the scan.
    surface->StampLine({0, 0}, {std::numeric_limits<float>::infinity(), 0});
    surface->StampAt({1e30f, -1e30f});
    EXPECT_GT(surface->ErasedFraction(), 0.0f);
    EXPECT_DOUBLE_EQ(surface->Mask().ErasedFraction(), surface->ErasedFractionByScan());
}

}  // namespace
