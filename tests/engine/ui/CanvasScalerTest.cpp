/*
 * Checks how a scaler turns the screen's size or density into the scale factor of a canvas, and
 * how the canvas rectangle and its content follow. The screen starts at 720 x 1280, the same as
 * the reference resolution that Scaler sets, so the factor starts at 1. Canvas units times the
 * factor are screen pixels.
 */
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ui_test;

class CanvasScalerTest : public testing_support::ModuleTest {
protected:
    CanvasScaler* Scaler(Canvas* canvas) {
        auto* scaler = canvas->Owner().AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        return scaler;
    }
};

TEST_F(CanvasScalerTest, MatchBlendsWidthAndHeightRatiosLogarithmically) {
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    // A screen of 1440 x 1280 has a width ratio of 2 and a height ratio of 1. Halfway between
    // their logarithms is 2^0.5 = 1.414, where a plain average would give 1.5. Expand takes the
    // smaller ratio and Shrink the larger.
    const Case cases[] = {
        {720, 1280, Mode::MatchWidthOrHeight, 0, 1},
        {1080, 1920, Mode::MatchWidthOrHeight, 0.5f, 1.5f},
        {1440, 1280, Mode::MatchWidthOrHeight, 0, 2},
        {1440, 1280, Mode::MatchWidthOrHeight, 1, 1},
        {1440, 1280, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {1440, 1280, Mode::Expand, 0, 1},
        {1440, 1280, Mode::Shrink, 0, 2},
    };
    Canvas* canvas = MakeRootCanvas("UIRoot");
    CanvasScaler* scaler = Scaler(canvas);
    auto* rect = canvas->Owner().GetComponent<RectTransform>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-5)
            << c.width << "x" << c.height << " match " << c.match;
        // A larger factor leaves fewer units: 1440 pixels at 1.414 are about 1018 units.
        EXPECT_NEAR(rect->Rect().width, static_cast<float>(c.width) / c.scale, 1e-2);
        EXPECT_NEAR(rect->Rect().height, static_cast<float>(c.height) / c.scale, 1e-2);
    }
}

TEST_F(CanvasScalerTest, AResizedScreenKeepsTheRuleAndStretchedContentFollows) {
    Canvas* canvas = MakeRootCanvas("UIRoot");
    Scaler(canvas)->SetMatchWidthOrHeight(0.5f);
    auto* fill = SceneObject::Create("Fill", &canvas->Owner())->AddComponent<RectTransform>();
    fill->StretchToParent();
    auto* badge = MakeRect(&canvas->Owner(), "Badge", {100, 100});
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1);

    // Only the screen changes here and no setter of the scaler is called, so the frame has to
    // bring in the new factor.
    Screen::SetSize(1440, 1280);
    Frames(1);
    EXPECT_NEAR(canvas->GetScaleFactor(), std::sqrt(2.0f), 1e-5);
    const RectF screen = ScreenRect(*fill);
    EXPECT_NEAR(screen.x, 0, 1e-2);
    EXPECT_NEAR(screen.y, 0, 1e-2);
    EXPECT_NEAR(screen.width, 1440, 1e-2);
    EXPECT_NEAR(screen.height, 1280, 1e-2);
    EXPECT_NEAR(ScreenRect(*badge).width, 100 * std::sqrt(2.0f), 1e-2) << "content scales with the canvas";
}

TEST_F(CanvasScalerTest, ConstantModesAndBadSettings) {
    Canvas* canvas = MakeRootCanvas("UIRoot");
    auto* scaler = canvas->Owner().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
    EXPECT_FLOAT_EQ(canvas->Owner().GetComponent<RectTransform>()->Rect().width, 360);

    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    // 288 dots per inch at 3 dots per unit makes 96 units to the inch.
    Screen::SetDpi(288);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 3);

    // The zero factor and the resolution with a zero side are refused, which keeps 2 and 800 x
    // 600. The match of 1.5 is instead cut to 1, the end of its range.
    scaler->SetScaleFactor(0);
    scaler->SetReferenceResolution({0, 10});
    scaler->SetMatchWidthOrHeight(1.5f);
    EXPECT_FLOAT_EQ(scaler->GetScaleFactor(), 2);
    EXPECT_EQ(scaler->GetReferenceResolution(), (Vec2{800, 600}));
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), 1);
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 3u);
}

}  // namespace
