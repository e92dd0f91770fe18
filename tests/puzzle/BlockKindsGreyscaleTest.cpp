#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
namespace fs = std::filesystem;

constexpr int KINDS = 5;
constexpr int SIDE = 5;
// The row and column of the board's centre cell.
constexpr int MIDDLE = 2;
// A block as the board draws it on a phone (64 to 84 pixels), with the board's gap between blocks.
constexpr int CELL = 72;
constexpr int GAP = 6;
constexpr int PITCH = CELL + GAP;
// The panel reaches this far beyond the outer blocks, so every block stands on its flat middle.
constexpr int MARGIN = 20;
constexpr int SCREEN = 440;
constexpr int GRID = 4;
constexpr int PATCH = CELL / GRID;
constexpr size_t PATCHES = static_cast<size_t>(GRID) * GRID;

// Every row and every column holds each kind once, and no two touching blocks share a kind, so
// each kind is seen in five places and against every neighbour.
int KindAt(int row, int column) { return (column + 2 * row) % KINDS + 1; }

std::string BlockReference(int kind) { return "Atlas/Puzzle#block" + std::to_string(kind); }

double Luma(uint32_t pixel) {
    const double r = (pixel >> 16) & 0xff;
    const double g = (pixel >> 8) & 0xff;
    const double b = pixel & 0xff;
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

// How a block reads without colour: the mean luma of each patch of a 4 x 4 grid over the block,
// row by row from the top left.
using Features = std::array<double, PATCHES>;

double Mean(const Features& f) {
    double sum = 0;
    for (double v : f) sum += v;
    return sum / static_cast<double>(f.size());
}

// The root-mean-square difference of two blocks' patches, in luma levels of 0..255.
double Distance(const Features& a, const Features& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

std::string Describe(const Features& f) {
    std::ostringstream out;
    out.precision(0);
    out << std::fixed << "mean " << Mean(f) << " [";
    for (size_t i = 0; i < f.size(); ++i) out << (i % GRID == 0 && i ? " | " : " ") << f[i];
    out << " ]";
    return out.str();
}

class BlockKindsGreyscaleTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Screen::SetSize(SCREEN, SCREEN);
    }

    // Draws the board panel with a 5 x 5 grid of blocks on it offscreen, as the puzzle screen
    // draws them, and returns the picture; empty when a block sprite is missing or there is no renderer.
    std::vector<uint32_t> DrawBoard() {
        Canvas* canvas = MakeRootCanvas("Board");
        constexpr float PANEL = SIDE * CELL + (SIDE - 1) * GAP + 2 * MARGIN;
        Image* panel = MakeImage(&canvas->Owner(), "Panel", {PANEL, PANEL});
        panel->SetSprite(SpriteAtlas::LoadSprite("Atlas/Puzzle#board_bg"));
        panel->SetType(Image::Type::Sliced);
        for (int row = 0; row < SIDE; ++row)
            for (int column = 0; column < SIDE; ++column) {
                const Vec2 at{static_cast<float>((column - MIDDLE) * PITCH),
                              static_cast<float>((MIDDLE - row) * PITCH)};
                Image* block = MakeImage(&panel->Owner(), "Block", {CELL, CELL}, at);
                SpriteRef sprite = SpriteAtlas::LoadSprite(BlockReference(KindAt(row, column)));
                if (!sprite) {
                    ADD_FAILURE() << "no sprite " << BlockReference(KindAt(row, column));
                    return {};
                }
                block->SetSprite(std::move(sprite));
            }

        auto renderer = SdlRenderer::CreateOffscreen(SCREEN, SCREEN, nullptr);
        if (!renderer) {
            ADD_FAILURE() << "no offscreen renderer";
            return {};
        }
        DrawList list;
        UiRenderer::Instance().Build(list);
        renderer->Draw(list, BACKGROUND);
        // Left in the temporary folder for a person to look at.
        const fs::path folder = fs::temp_directory_path() / "pim-puzzle-art";
        fs::create_directories(folder);
        const std::string file = (folder / "blocks-5x5.png").string();
        renderer->SavePng(file);
        RecordProperty("screenshot", file);
        return renderer->ReadPixels();
    }

    // The features of the block at a cell of the board.
    static Features FeaturesAt(const std::vector<uint32_t>& pixels, int row, int column) {
        const int left = SCREEN / 2 + (column - MIDDLE) * PITCH - CELL / 2;
        const int top = SCREEN / 2 + (row - MIDDLE) * PITCH - CELL / 2;
        Features f{};
        for (int py = 0; py < GRID; ++py)
            for (int px = 0; px < GRID; ++px) {
                double sum = 0;
                for (int y = 0; y < PATCH; ++y)
                    for (int x = 0; x < PATCH; ++x) {
                        const int sx = left + px * PATCH + x;
                        const int sy = top + py * PATCH + y;
                        sum += Luma(pixels[static_cast<size_t>(sy) * SCREEN + static_cast<size_t>(sx)]);
                    }
                f[static_cast<size_t>(py) * GRID + static_cast<size_t>(px)] = sum / (PATCH * PATCH);
            }
        return f;
    }

    // The sky of the puzzle screen, behind the board's see-through panel.
    static constexpr Color BACKGROUND{0.56f, 0.83f, 1, 1};
};

TEST_F(BlockKindsGreyscaleTest, EveryTwoBlockKindsStayApartWithoutColour) {
    // A player who sees no colour tells two kinds apart at a glance when their blocks differ this
    // much patch by patch, and the overall lightness alone also differs (the white symbols cover
    // different areas on faces of different lightness).
    constexpr double MIN_PATCH_DISTANCE = 16;
    constexpr double MIN_MEAN_DIFFERENCE = 10;
    // Five copies of one sprite at whole-pixel places read alike, up to the renderer's rounding.
    constexpr double MAX_COPY_DISTANCE = 2;

    const std::vector<uint32_t> pixels = DrawBoard();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(SCREEN) * SCREEN);

    std::array<Features, KINDS> kinds{};
    std::array<bool, KINDS> seen{};
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column) {
            const int kind = KindAt(row, column);
            const Features f = FeaturesAt(pixels, row, column);
            auto& first = kinds[static_cast<size_t>(kind - 1)];
            if (!seen[static_cast<size_t>(kind - 1)]) {
                first = f;
                seen[static_cast<size_t>(kind - 1)] = true;
            } else {
                EXPECT_LE(Distance(first, f), MAX_COPY_DISTANCE)
                    << "block" << kind << " reads differently at row " << row << ", column " << column;
            }
        }

    for (int a = 1; a <= KINDS; ++a)
        for (int b = a + 1; b <= KINDS; ++b) {
            const Features& fa = kinds[static_cast<size_t>(a - 1)];
            const Features& fb = kinds[static_cast<size_t>(b - 1)];
            const std::string both = "\n  block" + std::to_string(a) + " " + Describe(fa) + "\n  block" +
                                     std::to_string(b) + " " + Describe(fb);
            EXPECT_GE(Distance(fa, fb), MIN_PATCH_DISTANCE)
                << "block" << a << " and block" << b << " look alike in greyscale" << both;
            EXPECT_GE(std::abs(Mean(fa) - Mean(fb)), MIN_MEAN_DIFFERENCE)
                << "block" << a << " and block" << b << " are equally light" << both;
        }
}

TEST_F(BlockKindsGreyscaleTest, TheBlocksShareOneSquareSizeAndSoDoThePieces) {
    // The board takes its cell size from a block, and a piece sits on any block.
    for (const char* family : {"block", "ball"}) {
        SpriteRef first;
        for (int kind = 1; kind <= KINDS; ++kind) {
            const std::string reference = "Atlas/Puzzle#" + std::string(family) + std::to_string(kind);
            SpriteRef sprite = SpriteAtlas::LoadSprite(reference);
            ASSERT_TRUE(sprite) << reference;
            EXPECT_EQ(sprite->rect.w, sprite->rect.h) << reference << " is not square";
            if (!first) first = sprite;
            EXPECT_EQ(sprite->rect.w, first->rect.w) << reference << " differs in size from " << first->name;
        }
    }
}

}  // namespace
