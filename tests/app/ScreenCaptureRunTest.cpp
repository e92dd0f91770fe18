#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/ScreenCapture.h"
#include "tests/app/ScriptDriver.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using ScreenCaptureRunTest = testing_support::ModuleTest;

// A headless run draws nothing by itself; a capture draws the scene of the frame last run, which is
// what a screenshot taken at the same moment shows.
TEST_F(ScreenCaptureRunTest, AHeadlessCaptureIsTheFrameLastRun) {
    testing_support::TempDir dir;
    // The runner's decoder reads below the asset folders only, so the screenshot is written to a
    // folder laid over the shipped assets.
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets);
    engine::Resources::SetOverlay(assets);
    const std::string shot = (assets / "shot.png").string();

    std::shared_ptr<engine::DynamicTexture> capture;
    std::optional<engine::PixelImage> written;
    int step = 0;
    runner_test::ScriptDriver driver;
    app::Options options;
    options.seed = 1;
    options.width = 180;
    options.height = 320;
    std::string errors;
    const int code = driver.Run(
        options, dir.Path(),
        [&](const engine::Json&) -> std::optional<std::string> {
            switch (step++) {
                case 0: return "wait 2";
                case 1: capture = engine::ScreenCapture::Capture(); return "shot " + shot;
                case 2: written = engine::ImageDecoder::Decode(shot); return std::nullopt;
                default: return std::nullopt;
            }
        },
        errors);
    ASSERT_EQ(code, 0) << errors;
    ASSERT_TRUE(capture);
    ASSERT_TRUE(written) << errors;
    ASSERT_EQ(capture->Width(), 180);
    ASSERT_EQ(capture->Height(), 320);
    ASSERT_EQ(written->width, 180);
    std::set<uint32_t> colours;
    for (int i = 0; i < 180 * 320; ++i) {
        ASSERT_EQ(capture->Pixels()[i], written->pixels[static_cast<size_t>(i)]) << "pixel " << i;
        colours.insert(capture->Pixels()[i]);
    }
    EXPECT_GT(colours.size(), 10u) << "the loading view, not a blank screen";
}

}  // namespace
