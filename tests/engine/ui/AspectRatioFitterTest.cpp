/*
 * Lays out small canvases and compares the rectangles that fitters produce with figures worked out
 * by hand. AddFitter puts a fitter on a rectangle, InParent measures the result relative to the
 * parent, and ExpectRect compares the two. Changing a fitter's own settings resizes its rectangle
 * at once, while a change of the parent's size is picked up by the next layout pass, which
 * Frames(1) runs. Checks straight after a setter and checks after a frame therefore test different
 * paths.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutService.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ui_test;
using Mode = AspectRatioFitter::AspectMode;

// A rectangle's centre and size in its parent's space, the parent's centre at the origin.
RectF InParent(const RectTransform& child) {
    const RectF own = child.Rect();
    const Vec3 at = child.GetTransform().LocalPosition();
    const RectF parent = child.Owner().Parent()->GetComponent<RectTransform>()->Rect();
    const Vec2 parentCentre = parent.Center();
    return {at.x + own.Center().x - parentCentre.x, at.y + own.Center().y - parentCentre.y, own.width,
            own.height};
}

void ExpectRect(const RectF& actual, const RectF& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what << ": centre x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what << ": centre y";
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what << ": width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what << ": height";
}

AspectRatioFitter* AddFitter(RectTransform& rect, Mode mode, float ratio) {
    auto* fitter = rect.Owner().AddComponent<AspectRatioFitter>();
    // The ratio goes in before the mode, so that the mode sizes the rectangle with the wanted
    // ratio as soon as it is chosen.
    fitter->SetAspectRatio(ratio);
    fitter->SetAspectMode(mode);
    return fitter;
}

class AspectRatioFitterTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = MakeRootCanvas("UIRoot");
    }
    Canvas* root = nullptr;
};

TEST_F(AspectRatioFitterTest, EachModeSizesTheRectangleAgainstParentsOfEveryShape) {
    struct Case {
        const char* name;
        // Fit takes the largest size that stays inside the parent, envelope the smallest that
        // covers it. For 9:16 in 400 x 300, fit goes by the height and is 300 * 9/16 = 168.75
        // wide; envelope goes by the width and is 400 * 16/9 = 711.1 high.
        Mode mode;
        // Width over height: at 2, a width of 120 gives a height of 60.
        float ratio;
        Vec2 parent;
        // When one side controls the other, the rectangle grows around its pivot: with the pivot
        // at the top, a height of 60 puts the centre 30 below it. Fitting and enveloping centre
        // the child whatever its pivot and earlier offset.
        Vec2 pivot;
        // The child's centre relative to the parent's and its size.
        RectF expected;
    };
    // The child starts at 120 x 10, its pivot 30 units right of the parent's centre.
    const Case cases[] = {
        {"none keeps the rectangle", Mode::None, 2, {400, 300}, {0.5f, 0.5f}, {30, 0, 120, 10}},
        {"width controls height", Mode::WidthControlsHeight, 2, {400, 300}, {0.5f, 0.5f}, {30, 0, 120, 60}},
        {"width controls height, pivot at the top",
         Mode::WidthControlsHeight,
         2,
         {400, 300},
         {0.5f, 1},
         {30, -30, 120, 60}},
        {"height controls width", Mode::HeightControlsWidth, 4, {400, 300}, {0.5f, 0.5f}, {30, 0, 40, 10}},
        {"fit, wide parent", Mode::FitInParent, 9.0f / 16, {400, 300}, {0.5f, 0.5f}, {0, 0, 168.75f, 300}},
        {"fit, tall parent", Mode::FitInParent, 9.0f / 16, {300, 1000}, {0.5f, 0.5f}, {0, 0, 300, 533.333f}},
        {"fit, parent of the same shape", Mode::FitInParent, 2, {400, 200}, {0.5f, 0.5f}, {0, 0, 400, 200}},
        {"fit, wide ratio in a square", Mode::FitInParent, 2, {300, 300}, {0.5f, 0.5f}, {0, 0, 300, 150}},
        {"fit, pivot in a corner", Mode::FitInParent, 1, {400, 300}, {0, 1}, {0, 0, 300, 300}},
        {"envelope, wide parent",
         Mode::EnvelopeParent,
         9.0f / 16,
         {400, 300},
         {0.5f, 0.5f},
         {0, 0, 400, 711.111f}},
        {"envelope, tall parent",
         Mode::EnvelopeParent,
         9.0f / 16,
         {300, 1000},
         {0.5f, 0.5f},
         {0, 0, 562.5f, 1000}},
        {"envelope, wide ratio in a square",
         Mode::EnvelopeParent,
         2,
         {300, 300},
         {0.5f, 0.5f},
         {0, 0, 600, 300}},
        {"envelope, pivot in a corner", Mode::EnvelopeParent, 1, {400, 300}, {1, 0}, {0, 0, 400, 400}},
        {"fit, empty parent", Mode::FitInParent, 2, {0, 0}, {0.5f, 0.5f}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* parent = MakeRect(&root->Owner(), c.name, c.parent, {-100, 50});
        RectTransform* child = MakeRect(&parent->Owner(), "Child", {120, 10});
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition({30, 0});
        AddFitter(*child, c.mode, c.ratio);
        ExpectRect(InParent(*child), c.expected, c.name);
        Frames(1);
        ExpectRect(InParent(*child), c.expected, std::string(c.name) + ", after a layout pass");
    }
}

TEST_F(AspectRatioFitterTest, FollowsTheParentsSizeInTheNextLayoutPassAndItsSettingsAtOnce) {
    RectTransform* parent = MakeRect(&root->Owner(), "Screen", {720, 1280});
    RectTransform* art = MakeRect(&parent->Owner(), "Art", {10, 10});
    // At 0.5 the parent's height of 1280 would give a width of 640, which does not cover 720, so
    // the width decides: 720 x 1440.
    AspectRatioFitter* fitter = AddFitter(*art, Mode::EnvelopeParent, 0.5f);
    ExpectRect(InParent(*art), {0, 0, 720, 1440}, "enveloping 9:16");

    parent->SetSizeDelta({960, 1280});
    Frames(1);
    ExpectRect(InParent(*art), {0, 0, 960, 1920}, "enveloping 3:4");
    Frames(1);
    EXPECT_EQ(LayoutService::Instance().LastUpdateWork(), 0u) << "a pass with nothing changed";

    fitter->SetAspectMode(Mode::FitInParent);
    ExpectRect(InParent(*art), {0, 0, 640, 1280}, "fitting, at once");
    fitter->SetAspectRatio(1);
    ExpectRect(InParent(*art), {0, 0, 960, 960}, "a new ratio, at once");

    // A disabled fitter leaves the anchors and offsets it set; enabled again, it catches up.
    fitter->SetEnabled(false);
    // The art was 960 x 960 in a parent of 960 x 1280: as wide, and 320 less in height. Its
    // anchors keep those differences, so a parent of 500 x 400 makes it 500 x 80.
    parent->SetSizeDelta({500, 400});
    Frames(1);
    ExpectRect(InParent(*art), {0, 0, 500, 80}, "disabled");
    fitter->SetEnabled(true);
    ExpectRect(InParent(*art), {0, 0, 400, 400}, "enabled again");
}

TEST_F(AspectRatioFitterTest, NestedFittersSettleInOnePassWhateverTheirOrderOfCreation) {
    // A safe area of 9:16 with a round badge inside whose width follows the safe area's width.
    RectTransform* screen = MakeRect(&root->Owner(), "Screen", {720, 1280});
    RectTransform* safe = MakeRect(&screen->Owner(), "Safe", {10, 10});
    RectTransform* badge = MakeRect(&safe->Owner(), "Badge", {0, 10});
    // Anchors at a quarter and three quarters, with a size of 0 across, make the badge half as
    // wide as the safe area.
    badge->SetAnchorMin({0.25f, 0.5f});
    badge->SetAnchorMax({0.75f, 0.5f});
    // The inner fitter is added before the outer one, yet the pass has to size the outer one
    // first. Otherwise the badge would still be 360 wide after the resize, half of the old 720.
    AddFitter(*badge, Mode::WidthControlsHeight, 1);
    AddFitter(*safe, Mode::FitInParent, 9.0f / 16);
    Frames(1);
    ExpectRect(InParent(*badge), {0, 0, 360, 360}, "at 9:16");

    screen->SetSizeDelta({831, 1108});
    Frames(1);
    ExpectRect(InParent(*safe), {0, 0, 623.25f, 1108}, "safe area at 3:4");
    ExpectRect(InParent(*badge), {0, 0, 311.625f, 311.625f}, "badge at 3:4");
}

TEST_F(AspectRatioFitterTest, FitsACellThatALayoutGroupResizesInTheSamePass) {
    RectTransform* row = MakeRect(&root->Owner(), "Row", {400, 100});
    auto* group = row->Owner().AddComponent<HorizontalLayoutGroup>();
    RectTransform* cell = MakeRect(&row->Owner(), "Cell", {10, 10});
    MakeRect(&row->Owner(), "Other", {10, 10});
    RectTransform* icon = MakeRect(&cell->Owner(), "Icon", {10, 10});
    AddFitter(*icon, Mode::FitInParent, 1);
    // The group splits the row's 400 between two cells and gives them its full height, so the
    // height of 100 limits the square.
    Frames(1);
    ExpectRect(InParent(*icon), {0, 0, 100, 100}, "in a 200 x 100 cell");

    // This takes 25 + 25 off the height of 100. The field is written directly, and one pass has to
    // resize the cell before it fits the icon into it.
    group->padding = {0, 0, 25, 25};
    Frames(1);
    EXPECT_NEAR(cell->Rect().height, 50, 1e-3);
    ExpectRect(InParent(*icon), {0, 0, 50, 50}, "in a 200 x 50 cell");
}

TEST_F(AspectRatioFitterTest, ARatioOutOfRangeIsClampedAndNotANumberRefusedWithAWarning) {
    RectTransform* parent = MakeRect(&root->Owner(), "Parent", {400, 300});
    RectTransform* child = MakeRect(&parent->Owner(), "Child", {10, 10});
    AspectRatioFitter* fitter = AddFitter(*child, Mode::FitInParent, 2);
    fitter->SetAspectRatio(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fitter->GetAspectRatio(), 2);
    // Finding a height from a width divides by the ratio, so 0 and negative values are raised to a
    // small positive minimum. NaN is dropped and leaves the earlier 2 in place.
    fitter->SetAspectRatio(0);
    EXPECT_EQ(fitter->GetAspectRatio(), AspectRatioFitter::MIN_RATIO);
    fitter->SetAspectRatio(-5);
    EXPECT_EQ(fitter->GetAspectRatio(), AspectRatioFitter::MIN_RATIO);
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 3u);
    // At the minimum the parent's height of 300 decides, and the width is 300 * 0.001 = 0.3.
    const RectF fitted = InParent(*child);
    EXPECT_TRUE(std::isfinite(fitted.width) && std::isfinite(fitted.height));
    EXPECT_NEAR(fitted.height, 300, 1e-3);
    EXPECT_NEAR(fitted.width, 0.3f, 1e-3);
}

}  // namespace
