/*
 * Checks the arithmetic that turns anchors, pivots, offsets and sizes into rectangles, and the
 * conversions between local, world and screen space. The tests write one description of a
 * rectangle and read back another: its local position, its anchored position or its box on the
 * screen. Several read straight after a setter with no frame in between, so values must be current
 * on demand; others run frames to check that the layout pass catches up by itself and then goes
 * idle. Screen boxes are measured from the top left with y down, while canvas coordinates have y
 * up.
 */
#include "engine/core/Camera.h"
#include "engine/ui/Affine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutService.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ui_test;

// The label is printed on failure, since the reported line lies in this helper and not at the
// caller.
void ExpectRect(const RectF& actual, const RectF& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

class RectLayoutTest : public testing_support::ModuleTest {
protected:
    // A 1080 x 1920 screen with a root canvas scaled 1.5 to a 720 x 1280 design.
    Canvas* ScaledRoot() {
        Screen::SetSize(1080, 1920);
        Canvas* canvas = MakeRootCanvas("UIRoot");
        auto* scaler = canvas->Owner().AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        return canvas;
    }
};

TEST_F(RectLayoutTest, AnchorsPivotsAndStretchPlaceRectanglesUnderAScaledRootCanvas) {
    Canvas* root = ScaledRoot();
    EXPECT_FLOAT_EQ(root->GetScaleFactor(), 1.5f);
    // The root's rectangle is in design units around its centre: 1080 / 1.5 = 720 wide, so it
    // starts at -360.
    ExpectRect(root->Owner().GetComponent<RectTransform>()->Rect(), {-360, -640, 720, 1280}, "root canvas");

    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        RectF screen;
    };
    // Screen values are canvas values times 1.5. The bottom strip is as wide as its parent less
    // 40: (720 - 40) * 1.5 = 1020, with its left at 20 * 1.5 = 30. Its bottom is 10 up and it is
    // 80 high, so its top is (1280 - 90) * 1.5 = 1785. The bottom right box ends 5 short of the
    // edge and is 50 wide, so its left is (720 - 55) * 1.5 = 997.5.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {465, 922.5f, 150, 75}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {15, 30, 300, 150}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 10}, {30, 1785, 1020, 120}},
        {"bottom right", {1, 0}, {1, 0}, {1, 0}, {50, 60}, {-5, 5}, {997.5f, 1822.5f, 75, 90}},
    };
    for (const Case& c : cases) {
        auto* rect = SceneObject::Create(c.name, &root->Owner())->AddComponent<RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchored);
        ExpectRect(ScreenRect(*rect), c.screen, c.name);
        // Reading the position back must give what was set, whatever the anchors and pivot.
        ExpectVec(rect->AnchoredPosition(), c.anchored, c.name);
    }

    auto* stretched = SceneObject::Create("stretched", &root->Owner())->AddComponent<RectTransform>();
    stretched->StretchToParent();
    // The offsets are the gaps from the lower left and upper right anchors: the width is (720 - 10
    // - 30) * 1.5 = 1020 and the top is 40 * 1.5 = 60.
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    ExpectRect(ScreenRect(*stretched), {15, 60, 1020, 1830}, "stretched with offsets");
    ExpectVec(stretched->OffsetMin(), {10, 20}, "offset min");
    ExpectVec(stretched->OffsetMax(), {-30, -40}, "offset max");
    // The anchors stay stretched over the 720 wide parent, so a width of 100 has to be stored as a
    // size delta of 100 - 720 = -620.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(stretched->Rect().width, 100);
    EXPECT_FLOAT_EQ(stretched->SizeDelta().x, -620);
}

TEST_F(RectLayoutTest, ParentResizeKeepsAnchoredPositionsAndDirectMovesUpdateThem) {
    Canvas* root = MakeRootCanvas("UIRoot");
    RectTransform* panel = MakeRect(&root->Owner(), "Panel", {400, 300});
    auto* corner = SceneObject::Create("Corner", &panel->Owner())->AddComponent<RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    auto* fill = SceneObject::Create("Fill", &panel->Owner())->AddComponent<RectTransform>();
    fill->StretchToParent();
    // The panel's top right corner is at (200, 150) from its centre, and the anchored offset of
    // -10 on both axes gives (190, 140).
    EXPECT_EQ(corner->GetTransform().LocalPosition(), (Vec3{190, 140, 0}));

    // The corner moves with the panel's right edge, to 300 - 10 = 290, while its anchored position
    // stays the same.
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->GetTransform().LocalPosition(), (Vec3{290, 140, 0}));
    EXPECT_FLOAT_EQ(fill->Rect().width, 600);

    // A tween moves the transform itself; the anchored position follows and survives the next resize.
    corner->GetTransform().SetLocalPosition({280, 100, 0});
    // Measured from the corner at (300, 150), the new position (280, 100) is (-20, -50).
    ExpectVec(corner->AnchoredPosition(), {-20, -50}, "after a direct move");
    panel->SetSizeDelta({400, 300});
    // The moved offset is what survives: 200 - 20 = 180 and 150 - 50 = 100.
    EXPECT_EQ(corner->GetTransform().LocalPosition(), (Vec3{180, 100, 0}));
}

TEST_F(RectLayoutTest, ReparentingKeepsAnchoredOrWorldPositionAsAsked) {
    Canvas* root = MakeRootCanvas("UIRoot");
    RectTransform* a = MakeRect(&root->Owner(), "A", {400, 300});
    RectTransform* b = MakeRect(&root->Owner(), "B", {200, 100}, {100, 0});
    auto* child = SceneObject::Create("Child", &a->Owner())->AddComponent<RectTransform>();
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({5, -5});
    // A's top left corner is at (-200, 150), so the anchored (5, -5) lands on (-195, 145).
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vec3{-195, 145, 0}));

    // With false the anchored values are kept and measured from B's corner at (-100, 50), giving
    // (-95, 45). B stands at x = 100, so the world position is now (5, 45).
    child->Owner().SetParent(&b->Owner(), false);
    ExpectVec(child->AnchoredPosition(), {5, -5}, "local values kept");
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vec3{-95, 45, 0}));

    // With true that world position is kept instead, and the anchored one is worked out from A's
    // corner: 5 + 200 = 205 and 45 - 150 = -105.
    child->Owner().SetParent(&a->Owner(), true);
    Frames(1);  // the layout pass catches up without anyone reading the rectangle
    EXPECT_TRUE(NearlyEqual(child->GetTransform().Position(), {5, 45, 0}));
    ExpectVec(child->AnchoredPosition(), {205, -105}, "world position kept");
}

TEST_F(RectLayoutTest, CameraCanvasFollowsItsCameraAndConversionsRoundTrip) {
    auto* cameraObject = SceneObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({100, -50, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    Canvas* root = MakeRootCanvas("UIRoot");
    root->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    root->SetWorldCamera(camera);
    root->SetPlaneDistance(10);
    // The canvas sits 10 in front of the camera: z is -10 + 10 = 0, with the camera's own x and y.
    EXPECT_TRUE(NearlyEqual(root->GetTransform().Position(), {100, -50, 0}));

    auto* rect = SceneObject::Create("TopLeft", &root->Owner())->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({10, -20});
    ExpectRect(ScreenRect(*rect, camera), {10, 20, 200, 100}, "through the camera");

    Vec2 local;
    // On screen the rectangle starts at (10, 20) and measures 200 x 100, so (110, 70) is its
    // centre. The pivot is its top left corner, which makes that (100, -50) in local units.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rect, {110, 70}, camera, local));
    ExpectVec(local, {100, -50}, "local point of the rectangle's centre");
    EXPECT_TRUE(RectangleContainsScreenPoint(*rect, {11, 21}, camera));
    // The right edge is at 10 + 200 = 210, so 211 is one pixel outside.
    EXPECT_FALSE(RectangleContainsScreenPoint(*rect, {211, 21}, camera));

    cameraObject->GetTransform().SetPosition({0, 0, -10});
    Frames(1);
    // The canvas has moved along with the camera, so nothing shifts on the screen.
    ExpectRect(ScreenRect(*rect, camera), {10, 20, 200, 100}, "after the camera moved");

    // Seen edge-on or collapsed, a rectangle cannot be hit.
    rect->GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*rect, {110, 70}, camera, local));
    // The rotation is undone first, so that the zero scale alone must cause the next refusal.
    rect->GetTransform().SetLocalEulerAngles({});
    rect->GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectangleContainsScreenPoint(*rect, {110, 70}, camera));
}

TEST_F(RectLayoutTest, AffinePlacementMatchesTransformPoints) {
    auto* a = SceneObject::Create("A");
    a->GetTransform().SetLocalPosition({10, -20, 3});
    a->GetTransform().SetLocalEulerAngles({10, 20, 30});
    // Uneven scale under a rotated child produces shear, which a separate position, rotation and
    // scale could not express; the combined form must still agree with the transform chain.
    a->GetTransform().SetLocalScale({2, 0.5f, 1.5f});
    auto* b = SceneObject::Create("B", a);
    b->GetTransform().SetLocalPosition({-4, 7, 1});
    b->GetTransform().SetLocalEulerAngles({-35, 50, 170});
    b->GetTransform().SetLocalScale({1, 3, 0.25f});
    const Affine world = Affine::World(b->GetTransform());
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-5, 0.5f, 9}})
        EXPECT_TRUE(NearlyEqual(world.Apply(p), b->GetTransform().TransformPoint(p), 1e-3f));
}

TEST_F(RectLayoutTest, AFrameWithoutChangesDoesNoLayoutWork) {
    Canvas* root = MakeRootCanvas("UIRoot");
    RectTransform* panel = MakeRect(&root->Owner(), "Panel", {400, 300});
    MakeImage(&panel->Owner(), "Image", {10, 10});
    Frames(1);
    // The first frame lays out the new objects; the second has no changes to handle and must
    // report zero work.
    Frames(1);
    EXPECT_EQ(LayoutService::Instance().LastUpdateWork(), 0u);

    // A new screen size must wake the layout again, resize the root to 800, and leave the
    // following frame idle.
    Screen::SetSize(800, 1280);
    Frames(1);
    EXPECT_GT(LayoutService::Instance().LastUpdateWork(), 0u);
    EXPECT_FLOAT_EQ(root->Owner().GetComponent<RectTransform>()->Rect().width, 800);
    Frames(1);
    EXPECT_EQ(LayoutService::Instance().LastUpdateWork(), 0u);
}

TEST_F(RectLayoutTest, BadScreenSizesAreRefusedWithAWarning) {
    Screen::SetSize(0, 100);
    Screen::SetSize(100, -1);
    // A refused size leaves the one in force untouched, and each of the two calls logs its own
    // warning.
    EXPECT_EQ(Screen::Size(), (Vec2{720, 1280}));
    EXPECT_EQ(Log().Texts(LogLevel::Warning).size(), 2u);
}

}  // namespace
