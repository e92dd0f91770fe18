/*
 * Checks sprite atlases: a JSON list of named frames over a PNG, of which only the header is
 * needed because only the size is read. Tests write both files below a temporary resource root,
 * load the atlas by path and compare its sprites, or the log lines for what was refused. Scaled
 * atlases are compared with a full-size one to show that layout and drawing see the same sprite
 * while the pixels come from a smaller file. The last test goes through a template, where a sprite
 * is named as "atlas#sprite".
 */
#include "engine/core/Resources.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/Templates.h"
#include "engine/ui/ImageMesh.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A minimal component with one sprite field, registered by the template test below.
class Icon : public Component {
public:
    SpriteRef sprite;
};

class SpriteAtlasTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        Resources::SetRoot(dir.Path());
        // Shared by tests that write only "Atlas/Common.json"; its 256 x 128 size is what their
        // frames are checked against.
        WritePng("Atlas/Common.png", 256, 128);
    }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((dir.Path() / file).parent_path());
        // Binary mode keeps the newline bytes of the PNG signature from being translated on
        // platforms that do so. Unlike in the settings tests, the file name here includes its
        // extension.
        std::ofstream(dir.Path() / file, std::ios::binary) << text;
    }

    // The signature and header chunk of a PNG: all that the atlas reads.
    void WritePng(const std::string& file, uint32_t width, uint32_t height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        // The explicit length is needed because the literal contains zero bytes; without it the
        // string would stop at the first one. The closing piece below is built the same way.
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        // Width comes first, then height, each as four bytes with the highest first: 256 gives 0,
        // 0, 1, 0.
        for (uint32_t side : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
        bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
        Write(file, bytes);
    }

    testing_support::TempDir dir;
};

TEST_F(SpriteAtlasTest, GivesNamedFramesOfThePngWithItsSizeFromTheHeader) {
    // The first frame sets every member; "dot" omits position, pivot and border to show their
    // defaults.
    Write("Atlas/Common.json", R"({"frames": [
        {"name": "btn_green", "x": 10, "y": 20, "w": 120, "h": 60, "pivot": [0, 1], "border": [8, 6, 4, 2]},
        {"name": "dot", "w": 4, "h": 4}]})");
    auto atlas = SpriteAtlas::Load("Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(SpriteAtlas::Load("Atlas/Common"), atlas) << "loaded once";
    // With no "texture" member, the atlas takes the PNG that has its own name and lies beside it.
    EXPECT_EQ(atlas->TexturePath(), (dir.Path() / "Atlas/Common.png").string());
    SpriteRef button = atlas->GetSprite("btn_green");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->texture, atlas->TexturePath());
    EXPECT_EQ(button->rect, (RectI{10, 20, 120, 60}));
    EXPECT_EQ(button->textureWidth, 256);
    EXPECT_EQ(button->textureHeight, 128);
    EXPECT_EQ(button->pivot, (Vec2{0, 1}));
    // The border list runs left, bottom, right, top, so [8, 6, 4, 2] is read in that order. Four
    // different values make a swapped pair show up.
    EXPECT_EQ(button->borderLeft, 8);
    EXPECT_EQ(button->borderBottom, 6);
    EXPECT_EQ(button->borderRight, 4);
    EXPECT_EQ(button->borderTop, 2);
    // An omitted pivot means the centre.
    EXPECT_EQ(atlas->GetSprite("dot")->pivot, (Vec2{0.5f, 0.5f}));
    // The "atlas#sprite" form returns the very sprite object that the atlas gave, not a copy.
    EXPECT_EQ(SpriteAtlas::LoadSprite("Atlas/Common#btn_green"), button);
    // Checked before the failing lookups, so that the lines compared below come from those alone.
    EXPECT_TRUE(Log().Lines().empty());

    EXPECT_EQ(atlas->GetSprite("btn_red"), nullptr);
    EXPECT_EQ(SpriteAtlas::LoadSprite("Atlas/Common"), nullptr);
    EXPECT_EQ(
        Log().Texts(LogLevel::Error),
        (std::vector<std::string>{R"(Atlas "Atlas/Common": no sprite "btn_red")",
                                  R"(Sprite reference "Atlas/Common" is not of the form "atlas#sprite")"}));
}

TEST_F(SpriteAtlasTest, AScaledAtlasGivesItsSpritesInDesignPixels) {
    // The same frames over a full-size texture and over one stored at half and at a quarter size.
    const std::string frames = R"("frames": [
        {"name": "bg", "x": 2, "y": 2, "w": 120, "h": 60, "border": [8, 6, 4, 2]},
        {"name": "logo", "x": 124, "y": 2, "w": 30, "h": 30}])";
    // Dividing file size by scale gives one design size for all three: 128 / 0.5 = 256 and 64 /
    // 0.25 = 256. The frames can therefore be written once, in design pixels.
    WritePng("Atlas/Full.png", 256, 128);
    WritePng("Atlas/Half.png", 128, 64);
    WritePng("Atlas/Quarter.png", 64, 32);
    Write("Atlas/Full.json", "{" + frames + "}");
    Write("Atlas/Half.json", R"({"scale": 0.5, )" + frames + "}");
    Write("Atlas/Quarter.json", R"({"scale": 0.25, )" + frames + "}");
    auto full = SpriteAtlas::Load("Atlas/Full");
    ASSERT_NE(full, nullptr);
    // The texture width and both rectangles are in the pixels of the stored file, not in design
    // pixels.
    struct Case {
        std::string atlas;
        float scale;
        int textureWidth;
        RectI bgPixels;
        RectI logoPixels;
    };
    // Edges are scaled and rounded, and sizes follow from them. At 0.25 "logo" runs from 124 to
    // 154 across, giving 31 to 38.5, rounded to 39, so 8 wide. Down, 2 to 32 gives 0.5, rounded to
    // 1, to 8, so 7 high, though both sides were 30. The right edge of "bg", 122 x 0.25 = 30.5,
    // also rounds to 31, where "logo" begins.
    for (const Case& c : {Case{"Atlas/Half", 0.5f, 128, {1, 1, 60, 30}, {62, 1, 15, 15}},
                          Case{"Atlas/Quarter", 0.25f, 64, {1, 1, 30, 15}, {31, 1, 8, 7}}}) {
        SCOPED_TRACE(c.atlas);
        auto scaled = SpriteAtlas::Load(c.atlas);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->Scale(), c.scale);
        EXPECT_EQ(scaled->TextureWidth(), c.textureWidth) << "the file's own size";
        for (const char* name : {"bg", "logo"}) {
            SCOPED_TRACE(name);
            SpriteRef big = full->GetSprite(name);
            SpriteRef small = scaled->GetSprite(name);
            ASSERT_NE(small, nullptr);
            // Laid out, sliced and drawn exactly as the full-size sprite.
            EXPECT_EQ(small->rect, big->rect);
            EXPECT_EQ(small->Size(), big->Size());
            EXPECT_EQ(small->textureWidth, 256);
            EXPECT_EQ(small->textureHeight, 128);
            EXPECT_EQ(small->borderLeft, big->borderLeft);
            // UVs are fractions of the texture. Since rectangle and texture size are both in
            // design pixels, the fractions match exactly whatever the stored size.
            const UvRect a = ImageMesh::SpriteUv(big.get());
            const UvRect b = ImageMesh::SpriteUv(small.get());
            EXPECT_EQ(b.min, a.min);
            EXPECT_EQ(b.max, a.max);
        }
        // Read from the smaller file, edges rounded so that neighbours stay adjacent.
        EXPECT_EQ(scaled->GetSprite("bg")->PixelRect(), c.bgPixels);
        EXPECT_EQ(scaled->GetSprite("logo")->PixelRect(), c.logoPixels);
        EXPECT_EQ(full->GetSprite("bg")->PixelRect(), full->GetSprite("bg")->rect);
    }
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(SpriteAtlasTest, AScaledAtlasChecksFramesAgainstItsDesignSizeAndRefusesABadScale) {
    // A 128 x 64 file at scale 0.5 has a design size of 256 x 128. "inside" fills it exactly,
    // while "outside" ends at 200 + 60 = 260, past 256.
    WritePng("Atlas/Half.png", 128, 64);
    Write("Atlas/Half.json", R"({"scale": 0.5, "frames": [
        {"name": "inside", "x": 0, "y": 0, "w": 256, "h": 128},
        {"name": "outside", "x": 200, "y": 0, "w": 60, "h": 10}]})");
    auto half = SpriteAtlas::Load("Atlas/Half");
    ASSERT_NE(half, nullptr);
    EXPECT_NE(half->FindSprite("inside"), nullptr) << "the whole design size fits";
    // FindSprite returns null without logging, unlike GetSprite; the error count at the end relies
    // on that.
    EXPECT_EQ(half->FindSprite("outside"), nullptr);

    // Zero, negative and too large. Each gets a file of its own, because an atlas is loaded once
    // per path.
    const std::vector<std::string> scales = {"0", "-1", "9"};
    for (size_t i = 0; i < scales.size(); ++i) {
        SCOPED_TRACE(scales[i]);
        const std::string name = "Atlas/Bad" + std::to_string(i);
        Write(name + ".json", R"({"texture": "Half.png", "scale": )" + scales[i] +
                                  R"(, "frames": [{"name": "dot", "x": 100, "y": 50, "w": 20, "h": 10}]})");
        auto bad = SpriteAtlas::Load(name);
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(bad->Scale(), 1.0f) << "read as a full-size texture";
        ASSERT_NE(bad->FindSprite("dot"), nullptr);
        // At the fallback scale of 1 the frame ends at 120 x 60, inside the 128 x 64 file, so it
        // is kept and its pixels equal its listed numbers.
        EXPECT_EQ(bad->FindSprite("dot")->PixelRect(), (RectI{100, 50, 20, 10}));
    }
    EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1 + scales.size()) << "the frame outside, each scale";
}

TEST_F(SpriteAtlasTest, FaultyFramesAreLeftOutAndTheRestKept) {
    WritePng("Atlas/Shared.png", 64, 64);
    // One fault per frame, apart from the first. "ok" fills the 64 x 64 texture exactly, "wide"
    // ends at 1 + 64 = 65, and the side borders of "framed" add up to 10 in a width of 8.
    // "texture" is looked up in the atlas's own folder and wins over the Common.png that also
    // exists.
    Write("Atlas/Common.json", R"({"texture": "Shared.png", "frames": [
        {"name": "ok", "w": 64, "h": 64, "tag": 1},
        {"name": "wide", "x": 1, "w": 64, "h": 8},
        {"name": "ok", "w": 2, "h": 2},
        {"w": 2, "h": 2},
        {"name": "flat", "w": 8},
        {"name": "typed", "w": "8", "h": 8},
        {"name": "framed", "w": 8, "h": 8, "border": [5, 0, 5, 0]},
        7]})");
    auto atlas = SpriteAtlas::Load("Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->Sprites().size(), 1u);
    EXPECT_EQ(atlas->Sprites()[0]->rect, (RectI{0, 0, 64, 64}));
    EXPECT_EQ(atlas->TextureWidth(), 64);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              std::vector<std::string>{R"(Atlas "Atlas/Common": unknown member "frames[0].tag")"});
    // The lines follow the order of the list, and positions count from zero: the nameless fourth
    // entry is frame 3. A frame whose width has the wrong type gives one line only, with no extra
    // complaint about its size.
    EXPECT_EQ(
        Log().Texts(LogLevel::Error),
        (std::vector<std::string>{
            R"(Atlas "Atlas/Common": frame "wide" (x 1, y 0, w 64, h 8) lies outside the 64 x 64 texture)",
            R"(Atlas "Atlas/Common": frame "ok" is listed twice; the first is kept)",
            R"(Atlas "Atlas/Common": frame 3 has no name)",
            R"(Atlas "Atlas/Common": frame "flat" has no size)",
            R"(Atlas "Atlas/Common": member "frames[5].w": expected an integer, found "8")",
            R"(Atlas "Atlas/Common": frame "framed" has borders that do not fit inside it)",
            R"(Atlas "Atlas/Common": member "frames[7]": expected an object, found 7)",
        }));
}

TEST_F(SpriteAtlasTest, AnAtlasThatCannotBeReadIsNothing) {
    // Each refused atlas has its own fault. "Broken" has no PNG either, yet the JSON fault is the
    // one reported, so the document is read before the texture.
    Write("Atlas/NoPng.json", R"({"frames": []})");
    Write("Atlas/Fake.json", R"({"frames": []})");
    Write("Atlas/Fake.png", "GIF89a, not a PNG at all");
    Write("Atlas/Broken.json", R"({"frames": [)");
    Write("Atlas/Odd.json", R"({"frames": [], "sprites": []})");
    WritePng("Atlas/Odd.png", 8, 8);
    for (const char* path : {"Atlas/Missing", "Atlas/NoPng", "Atlas/Fake", "Atlas/Broken"})
        EXPECT_EQ(SpriteAtlas::Load(path), nullptr) << path;
    EXPECT_NE(SpriteAtlas::Load("Atlas/Odd"), nullptr) << "an unknown member is only a warning";
    const auto errors = Log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], R"(Atlas "Atlas/Missing": no such asset)");
    EXPECT_EQ(errors[1], R"(Atlas "Atlas/NoPng": no texture "Atlas/NoPng.png")");
    EXPECT_EQ(errors[2], R"(Atlas "Atlas/Fake": "Atlas/Fake.png" is not a PNG file)");
    EXPECT_EQ(errors[3].rfind(R"(Atlas "Atlas/Broken": not JSON ()", 0), 0u);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              std::vector<std::string>{R"(Atlas "Atlas/Odd": unknown member "sprites")"});
}

TEST_F(SpriteAtlasTest, ATemplateSpriteThatDoesNotExistIsReportedAndDrawsNothing) {
    // Must come before the template is loaded, since an unregistered type name refuses the whole
    // template.
    ComponentTypes::Register<Icon>("Icon", FieldSet<Icon>().Add("sprite", &Icon::sprite));
    Write("Atlas/Common.json", R"({"frames": [{"name": "coin", "w": 16, "h": 16}]})");
    // The root has no name, so it takes the last part of the path; this is why the messages say
    // "Coin/Shadow".
    Write("Prefabs/Coin.json", R"({"components": [{"type": "Icon", "sprite": "Atlas/Common#coin"}],
        "children": [{"name": "Shadow", "components": [{"type": "Icon", "sprite": "Atlas/Common#shadow"}]},
                     {"name": "Glow", "components": [{"type": "Icon", "sprite": "Atlas/Effects#glow"}]},
                     {"name": "None", "components": [{"type": "Icon", "sprite": null}]}]})");
    SceneObject* coin = Templates::Instantiate("Prefabs/Coin");
    ASSERT_NE(coin, nullptr) << "a missing sprite does not refuse the template";
    EXPECT_EQ(coin->GetComponent<Icon>()->sprite, SpriteAtlas::LoadSprite("Atlas/Common#coin"));
    EXPECT_EQ(coin->Find("Shadow")->GetComponent<Icon>()->sprite, nullptr);
    EXPECT_EQ(coin->Find("None")->GetComponent<Icon>()->sprite, nullptr);
    // The null sprite is valid and logs nothing. A missing sprite gives one line; a missing atlas
    // gives two, one from the atlas load and one that tells which template field asked for it.
    EXPECT_EQ(Log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  R"(Template "Prefabs/Coin": field "sprite" of component "Icon" at "Coin/Shadow": )"
                  R"(no sprite "shadow" in atlas "Atlas/Common")",
                  R"(Atlas "Atlas/Effects": no such asset)",
                  R"(Template "Prefabs/Coin": field "sprite" of component "Icon" at "Coin/Glow": )"
                  R"(no atlas "Atlas/Effects")",
              }));
}

}  // namespace
