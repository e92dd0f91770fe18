#include "app/ModuleBoot.h"
#include "app/UiAccess.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "frame/startup/LoadView.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::RectF;

struct Shape {
    const char* name;
    int width;
    int height;
};

// Phones from 9:16 to 9:21, a wide tablet window and a very tall one.
const Shape SHAPES[] = {
    {"Phone9x16", 720, 1280}, {"Phone9x19_5", 720, 1560}, {"Phone9x21", 720, 1680},
    {"Wide3x4", 960, 1280},   {"Tall3x10", 720, 2400},
};

// Drawn behind everything: a pixel of it on screen is a pixel the background does not cover.
const engine::Color CLEAR{1, 0, 1, 1};
constexpr uint32_t CLEAR_PIXEL = 0xffff00ffu;
const std::string VIEW_LAYER = "GameRoot/GUI/UIRoot/ViewLayer";
const std::string LOAD = VIEW_LAYER + "/Load";

int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xff); }

// The hills and the meadow of the loading art: green well above red and far above blue (the sky
// is bluer than green; the title's shadow over the sky is about as blue as green).
bool IsGrass(uint32_t p) { return Green(p) > Red(p) + 30 && Green(p) > Blue(p) + 60; }

// The flat core of the sun in tools/art/Load/bg_load.svg, #FFE55C; its glow is bluer.
bool IsSunCore(uint32_t p) {
    return std::abs(Red(p) - 0xff) <= 3 && std::abs(Green(p) - 0xe5) <= 4 && std::abs(Blue(p) - 0x5c) <= 8;
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << " x " << shape.height; }

class ScreenShapesTest : public testing_support::ModuleTest, public testing::WithParamInterface<Shape> {
protected:
    // The module booted as the runner boots it, then held mid-load so the bar and its label show.
    void SetUp() override {
        ModuleTest::SetUp();
        font = engine::SdlFont::Open();
        ASSERT_TRUE(font) << "the UI font is installed by the dev script";
        engine::FontMetrics::Install(font);
        app::ui_access::SetScreenSize(720, 1280);
        app::BootModule(app::Options{});
        Seconds(1);
        // The loading screen alone: the entrance's view that opened over it is hidden.
        if (const engine::SceneObject* layer = engine::Scene::Current().Find(VIEW_LAYER))
            for (size_t i = 0; i < layer->ChildCount(); ++i)
                if (layer->Child(i)->Name() != "Load") layer->Child(i)->SetActive(false);
        load = engine::Scene::Current().Find(LOAD);
        ASSERT_NE(load, nullptr);
        auto* view = load->GetComponent<Pim::LoadView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->pnlBar && view->lblProgress && view->bg);
        view->bg->SetActive(true);
        view->pnlBar->SetActive(true);
        view->lblProgress->Owner().SetActive(true);
        view->OnLoadProgress(0.62f);
    }

    void TearDown() override {
        engine::FontMetrics::Install(nullptr);
        ModuleTest::TearDown();
    }

    // Draws the screen at a size; the PNG goes to the temporary folder for a person to look at.
    std::vector<uint32_t> Render(const Shape& shape) {
        app::ui_access::SetScreenSize(shape.width, shape.height);
        Frames(1);
        auto renderer = engine::SdlRenderer::CreateOffscreen(shape.width, shape.height, font);
        if (!renderer) return {};
        engine::DrawList list;
        app::ui_access::BuildDrawList(list);
        renderer->Draw(list, CLEAR);
        const fs::path folder = fs::temp_directory_path() / "pim-screen-shapes";
        fs::create_directories(folder);
        const fs::path file =
            folder / ("load-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png");
        renderer->SavePng(file.string());
        RecordProperty("screenshot", file.string());
        return renderer->ReadPixels();
    }

    RectF On(const std::string& path) const {
        const engine::SceneObject* object = load->Find(path);
        if (!object) {
            ADD_FAILURE() << "no object at " << path;
            return {};
        }
        const auto rect = app::ui_access::ScreenRect(*object);
        if (!rect) {
            ADD_FAILURE() << path << " has no place on screen";
            return {};
        }
        return {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    }

    std::shared_ptr<engine::SdlFont> font;
    engine::SceneObject* load = nullptr;
};

testing::AssertionResult InsideScreen(const RectF& r, const Shape& shape) {
    constexpr float SLACK = 0.5f;
    if (r.x >= -SLACK && r.y >= -SLACK && r.XMax() <= static_cast<float>(shape.width) + SLACK &&
        r.YMax() <= static_cast<float>(shape.height) + SLACK)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
                                       << ") is not inside " << shape.width << " x " << shape.height;
}

TEST_P(ScreenShapesTest, TheLoadingScreenCoversTheScreenUndistortedWithItsContentInside) {
    const Shape shape = GetParam();
    const std::vector<uint32_t> pixels = Render(shape);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(shape.width) * static_cast<size_t>(shape.height));
    auto at = [&](int x, int y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(shape.width) + static_cast<size_t>(x)];
    };
    const auto w = static_cast<float>(shape.width);
    const auto h = static_cast<float>(shape.height);

    // The art covers the screen at its own proportions.
    const RectF art = On("Bg/Art");
    EXPECT_LE(art.x, 0.5f);
    EXPECT_LE(art.y, 0.5f);
    EXPECT_GE(art.XMax(), w - 0.5f);
    EXPECT_GE(art.YMax(), h - 0.5f);
    const engine::SceneObject* artObject = load->Find("Bg/Art");
    const engine::Image* artImage = artObject ? artObject->GetComponent<engine::Image>() : nullptr;
    ASSERT_TRUE(artImage && artImage->GetSprite()) << "no art at Bg/Art";
    const engine::Vec2 sprite = artImage->GetSprite()->Size();
    EXPECT_NEAR(art.width, art.height * sprite.x / sprite.y, 1.0f) << "the art is stretched";
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), CLEAR_PIXEL), 0) << "the background leaves a gap";

    // The sun in the art, and the logo, are round and whole.
    int sunLeft = shape.width, sunTop = shape.height, sunRight = -1, sunBottom = -1;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            if (IsSunCore(at(x, y))) {
                sunLeft = std::min(sunLeft, x);
                sunRight = std::max(sunRight, x);
                sunTop = std::min(sunTop, y);
                sunBottom = std::max(sunBottom, y);
            }
    ASSERT_GE(sunRight, 0) << "no sun on screen";
    // Two screen pixels of rounding, and one pixel of the stored art as the screen magnifies it.
    const float artPixel = art.width / (sprite.x * artImage->GetSprite()->pixelScale);
    EXPECT_NEAR(sunRight - sunLeft, sunBottom - sunTop, 2 + std::ceil(artPixel))
        << "the sun is an oval or cut";
    EXPECT_TRUE(sunLeft > 0 && sunTop > 0 && sunRight < shape.width - 1 && sunBottom < shape.height - 1)
        << "the sun touches the edge";
    const RectF logo = On("Bg/Safe/Logo");
    EXPECT_NEAR(logo.width, logo.height, 1.0f) << "the logo is an oval";
    EXPECT_TRUE(InsideScreen(logo, shape)) << "logo";
    EXPECT_TRUE(InsideScreen(On("Safe/PnlBar/Bar"), shape)) << "progress bar";

    // Every text shows whole, on one line, inside the screen.
    const engine::FontMetrics& metrics = engine::FontMetrics::Current();
    int texts = 0;
    for (const engine::Text* text : load->GetComponentsInChildren<engine::Text>()) {
        if (!text->Owner().ActiveInHierarchy() || text->GetText().empty()) continue;
        ++texts;
        const std::string& name = text->Owner().Name();
        const auto screenRect = app::ui_access::ScreenRect(text->Owner());
        ASSERT_TRUE(screenRect);
        EXPECT_TRUE(
            InsideScreen({(*screenRect)[0], (*screenRect)[1], (*screenRect)[2], (*screenRect)[3]}, shape))
            << name;
        EXPECT_EQ(text->VisibleLines(), std::vector<std::string>{text->GetText()})
            << name << " is wrapped or cut";
        EXPECT_LE(metrics.MeasureLine(text->GetText(), text->FittedFontSize()).x,
                  text->GetRectTransform()->Rect().width + 0.5f)
            << name << " runs out of its rectangle";
    }
    EXPECT_EQ(texts, 4) << "the title, its shadow, the subtitle and the progress";

    // The logo and the titles stand on the sky, clear of the hills.
    for (const char* path : {"Bg/Safe/Logo", "Bg/Safe/TitleShadow", "Bg/Safe/Title", "Bg/Safe/Subtitle"}) {
        const RectF r = On(path);
        int grass = 0;
        for (int y = std::max(0, static_cast<int>(r.y));
             y < std::min(shape.height, static_cast<int>(r.YMax())); ++y)
            for (int x = std::max(0, static_cast<int>(r.x));
                 x < std::min(shape.width, static_cast<int>(r.XMax())); ++x)
                grass += IsGrass(at(x, y));
        EXPECT_EQ(grass, 0) << path << " overlaps the grass";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             return std::string(shape.param.name);
                         });

}  // namespace
