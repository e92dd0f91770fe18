/*
 * Checks that a renderer reusing a stored picture of a frame's leading commands gives the same
 * pixels as one that draws everything. A Scene holds the values a frame depends on, Build turns it
 * into a draw list, and DrawBoth sends that list to both renderers and compares the results. Reuse
 * depends on earlier frames: a run of commands is stored when a second frame repeats it and reused
 * from the third, so tests repeat frames on purpose. ReusedCommands tells which path was taken,
 * which the pixels alone cannot show.
 */
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/DynamicTexture.h"
#include "tests/support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int WIDTH = 240;
constexpr int HEIGHT = 320;

// What one frame shows; each field is one way a frame can differ from the one before.
struct Scene {
    Color background{0.1f, 0.1f, 0.2f, 1};
    // The tint of the first command, the backdrop.
    Color backdropTint{1, 1, 1, 1};
    // The text is the third command, so a change here leaves two unchanged commands before it.
    std::string title = "Score 100";
    // The panel's colour.
    Color panel{1, 1, 1, 0.9f};
    // Width of the outer clip, which starts at x = 20. It belongs to the fourth command, so
    // changing it leaves three unchanged before it.
    float clipWidth = 120;
    // The colour of the quad inside both clips.
    Color inner{1, 0.2f, 0.2f, 0.5f};
    // Adds a command between the clipped group and the scratch surface, shifting those behind it
    // by one place.
    bool badge = false;
    // The mover and the turned quad come after the scratch surface, outside the run of commands
    // that can be reused.
    float moverX = 30;
    float moverAlpha = 0.7f;
    // In radians, about the point (160, 270).
    float turn = 0.3f;
};

// Two renderers draw the same frames: one draws every command of every frame, the other may start
// from its stored picture of the unchanged leading commands. Their pixels must never differ.
class SdlLayerReuseTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
        font = SdlFont::Open();
        ASSERT_TRUE(font) << "the UI font is installed by the dev script";
        // Both renderers get the same size and font, so that reuse is the one setting in which
        // they differ. The second keeps its default setting, and the counts expected below rely on
        // that being on.
        full = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, font);
        reusing = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, font);
        ASSERT_TRUE(full && reusing);
        full->SetLayerReuse(false);
        atlas = WriteAtlas();
        scratch = DynamicTexture::Create(16, 16);
        Paint(0xff20a040u);
    }

    // A picture whose every texel differs from its neighbours, with graded alpha, so that any
    // difference in sampling or blending shows.
    std::string WriteAtlas() const {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<uint32_t*>(picture->pixels);
        // Alpha climbs from 64 and stays at 255 once x + y reaches 64; red steps with x, green
        // with y. Texel (2, 1) has alpha 73, red 74, green 53 and blue 2, or 0x494a3502. Indexing
        // by y * 64 needs rows without padding, which 64 pixels of four bytes have.
        for (uint32_t y = 0; y < 64; ++y)
            for (uint32_t x = 0; x < 64; ++x)
                pixels[y * 64 + x] = (std::min(255u, 64 + 3 * (x + y)) << 24) | ((x * 37 % 256) << 16) |
                                     ((y * 53 % 256) << 8) | ((x * y) % 256);
        std::string png = (dir.Path() / "atlas.png").string();
        EXPECT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
        SDL_FreeSurface(picture);
        return png;
    }

    // Changes the scratch pixels without touching a draw command: Build goes on naming the same
    // texture, so comparing commands alone would miss the change.
    void Paint(uint32_t pixel) {
        constexpr size_t TEXELS = size_t{16} * 16;
        std::fill(scratch->Pixels(), scratch->Pixels() + TEXELS, pixel);
        scratch->MarkAllDirty();
    }

    static void Rect(DrawList& list, const std::string& texture, float x, float y, float w, float h,
                     Vec2 uvMin, Vec2 uvMax, Color color) {
        const Vec2 quad[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        list.AddQuad(texture, quad, uvMin, uvMax, color);
    }

    // Backdrop, panel, texts, a clipped group, the scratch surface, then the moving things.
    DrawList Build(const Scene& scene) const {
        // The reuse counts in the tests depend on this order. Without the badge there are twelve
        // commands: backdrop, panel and text are 1 to 3, the clipped group with its two pushes,
        // two quads and two pops is 4 to 9, then come scratch, mover and turned quad.
        DrawList list;
        // Reaches 10 pixels past the left and right edges and 20 past top and bottom, so it covers
        // the whole picture.
        Rect(list, atlas, -10, -20, WIDTH + 20, HEIGHT + 40, {0.05f, 0.05f}, {0.95f, 0.9f},
             scene.backdropTint);
        Rect(list, atlas, 20, 60, 200, 180, {0.2f, 0.1f}, {0.6f, 0.7f}, scene.panel);
        list.AddText(scene.title, 10, 10, 220, 40, 20, Color{1, 1, 0.8f, 1}, TextAlign::MiddleCenter, false);
        list.PushClip(20, 80, scene.clipWidth, 120);
        Rect(list, atlas, 0, 70, 240, 60, {0, 0.5f}, {1, 0.8f}, Color{0.8f, 0.9f, 1, 0.8f});
        // Spans x 60 to 260, beyond the outer clip's right edge of 140 at the default width; the
        // two overlap in 60 to 140 by 90 to 130.
        list.PushClip(60, 90, 200, 40);
        Rect(list, "", 40, 60, 200, 100, {0, 0}, {1, 1}, scene.inner);
        list.PopClip();
        list.PopClip();
        if (scene.badge) Rect(list, atlas, 150, 40, 60, 60, {0.5f, 0.5f}, {0.9f, 0.9f}, Color{1, 1, 1, 1});
        Rect(list, scratch->Name(), 30, 250, 64, 40, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        Rect(list, atlas, scene.moverX, 150, 90, 70, {0.1f, 0.3f}, {0.4f, 0.5f},
             Color{1, 0.4f, 0.4f, scene.moverAlpha});
        // A turned quad goes through SDL's triangle path rather than its rectangle copy.
        Vec2 turned[4];
        const Vec2 corners[4] = {{-30, -20}, {30, -20}, {30, 20}, {-30, 20}};
        for (int i = 0; i < 4; ++i)
            turned[i] = {160 + corners[i].x * std::cos(scene.turn) - corners[i].y * std::sin(scene.turn),
                         270 + corners[i].x * std::sin(scene.turn) + corners[i].y * std::cos(scene.turn)};
        list.AddQuad(atlas, turned, {0.3f, 0.3f}, {0.7f, 0.6f}, Color{1, 1, 1, 0.8f});
        return list;
    }

    // Draws the frame both ways; returns where the pixels first differ, or nothing.
    std::optional<std::string> DrawBoth(const Scene& scene) {
        const DrawList list = Build(scene);
        full->Draw(list, scene.background);
        reusing->Draw(list, scene.background);
        const std::vector<uint32_t> expected = full->ReadPixels();
        const std::vector<uint32_t> actual = reusing->ReadPixels();
        // Two empty pictures would compare equal, so an empty read is reported as a difference.
        if (expected.size() != actual.size() || expected.empty()) return "no picture";
        // The index is turned back into a position: element 500 is 500 % 240 = 20 across and 500 /
        // 240 = 2 down.
        for (size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != actual[i])
                return "pixel " + std::to_string(i % WIDTH) + ", " + std::to_string(i / WIDTH);
        return std::nullopt;
    }

    testing_support::TempDir dir;
    std::shared_ptr<SdlFont> font;
    std::unique_ptr<SdlRenderer> full;
    std::unique_ptr<SdlRenderer> reusing;
    std::string atlas;
    std::shared_ptr<DynamicTexture> scratch;
};

TEST_F(SdlLayerReuseTest, EveryFrameOfASequenceOfChangesEqualsItsFullDrawing) {
    struct Step {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and get the scene as
        // their argument.
        void (*change)(Scene&);
    };
    const Step steps[] = {
        {"the first frame", [](Scene&) {}},
        {"the same frame again", [](Scene&) {}},
        {"and again", [](Scene&) {}},
        {"a moving quad", [](Scene& s) { s.moverX += 7; }},
        {"moving on", [](Scene& s) { s.moverX += 11.5f; }},
        {"fading", [](Scene& s) { s.moverAlpha = 0.35f; }},
        {"turning", [](Scene& s) { s.turn += 0.4f; }},
        {"a text changing", [](Scene& s) { s.title = "Score 250"; }},
        {"a text longer", [](Scene& s) { s.title = "Score 250 000"; }},
        {"a badge appearing", [](Scene& s) { s.badge = true; }},
        {"it stays", [](Scene&) {}},
        {"a badge disappearing", [](Scene& s) { s.badge = false; }},
        {"a colour inside the clips",
         [](Scene& s) {
             s.inner = Color{0.2f, 1, 0.4f, 0.7f};
         }},
        {"it stays", [](Scene&) {}},
        {"a clip widening", [](Scene& s) { s.clipWidth = 200; }},
        {"a clip closing", [](Scene& s) { s.clipWidth = 0; }},
        {"the first command's colour",
         [](Scene& s) {
             s.backdropTint = Color{0.6f, 1, 0.8f, 1};
         }},
        {"still that colour", [](Scene&) {}},
        {"the background colour",
         [](Scene& s) {
             // The background is no command, yet it shows through the backdrop's graded alpha. A
             // stored picture made over the old colour is therefore wrong even though the commands
             // are unchanged.
             s.background = Color{0.3f, 0, 0, 1};
         }},
        {"everything at once", [](Scene& s) { s = Scene{}; }},
        {"settled", [](Scene&) {}},
    };
    Scene scene;
    // Changes pile up in one scene until the step that assigns a default Scene, so a step is drawn
    // with whatever the renderer stored during the steps before it.
    for (const Step& step : steps) {
        step.change(scene);
        EXPECT_EQ(DrawBoth(scene), std::nullopt) << step.what;
    }
}

TEST_F(SdlLayerReuseTest, OnlyUnchangedLeadingCommandsOutsideClipsAndBeforeDynamicTexturesAreReused) {
    const Scene scene;
    const size_t commands = Build(scene).Size();
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 0u) << "nothing is known before the first frame";
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 0u) << "the unchanged commands are stored as they are drawn";
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    // Backdrop, panel, text and the clipped group (push … pop) come before the scratch surface.
    EXPECT_EQ(reusing->ReusedCommands(), 9u);
    EXPECT_EQ(full->ReusedCommands(), 0u);

    // The scratch surface's pixels change under an unchanged command.
    Paint(0xffd02060u);
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 9u);

    // The clip's push is command 4. The picture stored so far covers nine commands, that push
    // included, so this frame can use none of it; the three unchanged ones are stored now and
    // reused in the next frame.
    Scene changed = scene;
    changed.clipWidth = 90;
    ASSERT_EQ(DrawBoth(changed), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 0u) << "the stored picture holds the old clip";
    ASSERT_EQ(DrawBoth(changed), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 3u) << "up to the clipped group, which changed";
    // The first command differs, so no leading run is left to start from.
    changed.backdropTint = Color{1, 0.5f, 0.5f, 1};
    ASSERT_EQ(DrawBoth(changed), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 0u);

    // A shorter list than the stored picture covers.
    ASSERT_EQ(DrawBoth(changed), std::nullopt);
    // Holds the backdrop and the panel alone, copied from a full list, so the unchanged run ends
    // with the list itself. Starting from a stored picture of more commands would show things this
    // frame lacks.
    DrawList shorter;
    const DrawList whole = Build(changed);
    for (size_t i = 0; i < 2; ++i) {
        const DrawCommand& c = whole.Commands()[i];
        shorter.AddMesh(c.texture, c.vertices, c.indices);
    }
    full->Draw(shorter, changed.background);
    reusing->Draw(shorter, changed.background);
    EXPECT_EQ(reusing->ReadPixels(), full->ReadPixels());
    EXPECT_LE(reusing->ReusedCommands(), 2u);
    EXPECT_LT(reusing->ReusedCommands(), commands);
}

TEST_F(SdlLayerReuseTest, AFewChangedLeadingCommandsAreDrawnAgainWhereTheyWereAndWhereTheyAre) {
    struct Step {
        const char* what;
        void (*change)(Scene&);
        // The value expected of ReusedCommands() after the step. It stays 9 even where one of
        // those nine commands has changed, so it counts the commands the stored picture stands
        // for, including any drawn again.
        size_t reused;
    };
    const Step steps[] = {
        {"the first frame", [](Scene&) {}, 0},
        {"the same frame: stored", [](Scene&) {}, 0},
        {"reused", [](Scene&) {}, 9},
        {"a text changing", [](Scene& s) { s.title = "Score 250"; }, 9},
        {"a text of another width", [](Scene& s) { s.title = "Score 250 000 000"; }, 9},
        {"a text emptied", [](Scene& s) { s.title = ""; }, 9},
        {"a text back", [](Scene& s) { s.title = "Score 7"; }, 9},
        {"a panel's colour",
         [](Scene& s) {
             // The panel is translucent, so painting it over its old self would blend twice; the
             // pixels match only if what lies beneath is fresh.
             s.panel = Color{0.5f, 1, 0.5f, 0.6f};
         },
         9},
        {"a colour inside the clips",
         [](Scene& s) {
             s.inner = Color{0, 0, 1, 0.3f};
         },
         9},
        {"a clip: drawn again", [](Scene& s) { s.clipWidth = 60; }, 0},
        {"the whole backdrop: drawn again",
         [](Scene& s) {
             // The backdrop covers the whole picture, so drawing again where it was means drawing
             // everything.
             s.backdropTint = Color{1, 1, 0.5f, 1};
         },
         0},
    };
    Scene scene;
    for (const Step& step : steps) {
        step.change(scene);
        EXPECT_EQ(DrawBoth(scene), std::nullopt) << step.what;
        EXPECT_EQ(reusing->ReusedCommands(), step.reused) << step.what;
    }
}

TEST_F(SdlLayerReuseTest, AChangeInTheLongerPictureStillStartsFromTheShorterOne) {
    Scene scene;
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    scene.clipWidth = 100;
    ASSERT_EQ(DrawBoth(scene), std::nullopt);  // three commands unchanged: stored
    ASSERT_EQ(DrawBoth(scene), std::nullopt);  // reused; nine unchanged: stored as well
    EXPECT_EQ(reusing->ReusedCommands(), 3u);
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 9u);
    // The nine-command picture holds a clip of 100 and no longer fits, but the three-command one
    // ends before the clip. Had storing the longer picture replaced the shorter, the count would
    // be 0 here, as after the clip changes in the tests above.
    scene.clipWidth = 140;
    ASSERT_EQ(DrawBoth(scene), std::nullopt);
    EXPECT_EQ(reusing->ReusedCommands(), 3u);
}

}  // namespace
