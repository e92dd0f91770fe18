/*
 * Checks which interface graphics a screen point hits, in what order, and which button gets the
 * resulting click. SetUp builds a camera canvas with nested canvases, where sorting order decides
 * what is in front. The tests then change one condition, such as an active flag, an order, a group
 * or a mask, and ask again. Questions go two ways: HitNames lists the hits front to back, while
 * Tap sends a press and a release through the event system and the click counters show who
 * received it. Points are given in design units and turned into pixels by At.
 */
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui_test;

// A full-screen image that lets taps through a rectangular hole over another rectangle.
class HoleImage : public Image {
public:
    // While unset, the whole image catches taps; a test sets it to open the hole.
    Ref<RectTransform> hole;

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override {
        const RectTransform* h = hole.Get();
        // Inside the hole the location counts as invalid, so the raycast skips this image and goes
        // on to what lies behind it.
        return !h || !RectangleContainsScreenPoint(*h, screenPoint, eventCamera);
    }
};

std::vector<std::string> HitNames(Vec2 screenPoint) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::Raycast(screenPoint)) names.push_back(hit.object->Name());
    return names;
}

// The interface the view manager builds: a camera canvas scaled to a 720 x 1280 design on a
// 1080 x 1920 screen, a view layer at 2000, and on it a view at 5 with a button, the shared mask at 9
// and a dialog view at 10.
class RaycastTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // 1080 / 720 and 1920 / 1280 are both 1.5, so the scale is the same whichever side the
        // scaler goes by. At relies on that 1.5 and on this screen's centre, (540, 960); change
        // them together.
        Screen::SetSize(1080, 1920);
        auto* gui = SceneObject::Create("GUI");
        auto* cameraObject = SceneObject::Create("UICamera", gui);
        // The camera stands away from the origin, so a raycast that ignored its position would
        // miss the expected graphics.
        cameraObject->GetTransform().SetLocalPosition({30, 40, -5});
        camera = cameraObject->AddComponent<Camera>();
        uiRoot = MakeRootCanvas("UIRoot");
        uiRoot->Owner().SetParent(gui, false);
        uiRoot->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        uiRoot->SetWorldCamera(camera);
        uiRoot->SetPlaneDistance(10);
        auto* scaler = uiRoot->Owner().AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        viewLayer = MakeLayerCanvas(&uiRoot->Owner(), "ViewLayer", 2000);
        viewA = MakeLayerCanvas(&viewLayer->Owner(), "ViewA", 5);
        buttonImage = MakeImage(&viewA->Owner(), "ButtonA", {200, 100});
        buttonA = buttonImage->Owner().AddComponent<Button>();
        buttonA->onClick.Add([this] { ++clicksA; }, nullptr);
        maskCanvas = MakeLayerCanvas(&viewLayer->Owner(), "UIMask", 9);
        maskImage = maskCanvas->Owner().AddComponent<HoleImage>();
        // Zero alpha makes the mask invisible, yet it still has to catch taps.
        maskImage->SetColor({0, 0, 0, 0});
        maskCanvas->Owner().AddComponent<Button>()->onClick.Add([this] { ++maskClicks; }, nullptr);
        dialog = MakeLayerCanvas(&viewLayer->Owner(), "ViewB", 10);
        MakeImage(&dialog->Owner(), "Dialog", {400, 200}, {0, 400});
        events = SceneObject::Create("EventSystem", gui)->AddComponent<EventSystem>();
        // A frame runs once the whole tree stands, so the tests start from an updated interface.
        Frames(1);
    }

    // A screen point of the design's canvas space (origin at the centre, y up), at scale 1.5.
    static Vec2 At(Vec2 canvasPoint) { return {540 + canvasPoint.x * 1.5f, 960 - canvasPoint.y * 1.5f}; }

    // Both events fall on the same point with no frame between them, which makes a complete click
    // on whatever is in front there.
    void Tap(Vec2 screenPoint) {
        events->PointerDown(screenPoint);
        events->PointerUp(screenPoint);
    }

    Camera* camera = nullptr;
    Canvas* uiRoot = nullptr;
    Canvas* viewLayer = nullptr;
    Canvas* viewA = nullptr;
    Image* buttonImage = nullptr;
    Button* buttonA = nullptr;
    Canvas* maskCanvas = nullptr;
    HoleImage* maskImage = nullptr;
    Canvas* dialog = nullptr;
    EventSystem* events = nullptr;
    // The test framework builds a new fixture for each test, so both counters start at zero.
    int clicksA = 0;
    int maskClicks = 0;
};

TEST_F(RaycastTest, AMaskOnAHigherCanvasCatchesTheTapMeantForTheButtonBehind) {
    EXPECT_EQ(HitNames(At({0, 0})), (std::vector<std::string>{"UIMask", "ButtonA"}))
        << "front to back; a transparent mask still catches taps";
    // The 400 x 200 dialog is centred at (0, 400) and its canvas is at 10, above the mask's 9; the
    // button is far below this point.
    EXPECT_EQ(HitNames(At({0, 400})), (std::vector<std::string>{"Dialog", "UIMask"}));
    Tap(At({0, 0}));
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(maskClicks, 1);

    maskCanvas->Owner().SetActive(false);
    // The 200 x 100 button reaches 100 to either side and 50 up and down, so (90, -40) is just
    // inside and (110, 0) is 10 past its right edge.
    Tap(At({90, -40}));
    EXPECT_EQ(clicksA, 1);
    Tap(At({110, 0}));
    EXPECT_EQ(clicksA, 1) << "outside the button";

    // Below the view's order, the mask is behind the button.
    maskCanvas->Owner().SetActive(true);
    // 4 is below the 5 of ViewA, so the two hits swap places without anything being moved in the
    // tree.
    maskCanvas->SetSortingOrder(4);
    EXPECT_EQ(HitNames(At({0, 0})), (std::vector<std::string>{"ButtonA", "UIMask"}));
}

TEST_F(RaycastTest, ARaycasterSwitchedOffLetsNothingOnItsCanvasBeHit) {
    // The mask would otherwise be hit here and the list would not be empty.
    maskCanvas->Owner().SetActive(false);
    viewA->Owner().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitNames(At({0, 0})).empty());
    Tap(At({0, 0}));
    EXPECT_EQ(clicksA, 0);
    // The raycaster of the canvas above does not stand in for the nested canvas's own.
    EXPECT_TRUE(viewLayer->Owner().GetComponent<GraphicRaycaster>()->Enabled());
}

TEST_F(RaycastTest, AGroupThatDoesNotBlockRaycastsPassesTapsBehindIt) {
    auto* group = maskCanvas->Owner().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(At({0, 0})), (std::vector<std::string>{"ButtonA"}));
    Tap(At({0, 0}));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(maskClicks, 0);

    // A group further down that ignores its parents decides for itself.
    auto* inner = SceneObject::Create("Inner", &maskCanvas->Owner());
    inner->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
    inner->AddComponent<Image>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    // Without this the outer group's setting would apply to Inner too. The mask itself stays out
    // of the hits, since its own group still lets taps through.
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(At({0, 0})), (std::vector<std::string>{"Inner", "ButtonA"}));
}

TEST_F(RaycastTest, AHoleInTheMaskLetsTheTapThroughToTheButton) {
    maskImage->hole = buttonImage->GetRectTransform();
    Tap(At({0, 0}));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(maskClicks, 0);
    // This point lies outside the button's rectangle, hence outside the hole, so the mask catches
    // it.
    Tap(At({0, -300}));
    EXPECT_EQ(maskClicks, 1);
}

TEST_F(RaycastTest, ARectMaskClipsTapsOfWhatIsBelowIt) {
    maskCanvas->Owner().SetActive(false);
    // The window spans y from -350 to -250, while the 300 high strip centred in it spans -450 to
    // -150. So -380 is on the strip but outside the window, and is hit only once the mask
    // component is switched off.
    RectTransform* window = MakeRect(&viewA->Owner(), "Window", {200, 100}, {0, -300});
    window->Owner().AddComponent<RectMask2D>();
    MakeImage(&window->Owner(), "Strip", {200, 300});
    EXPECT_EQ(HitNames(At({0, -300})), (std::vector<std::string>{"Strip"}));
    EXPECT_TRUE(HitNames(At({0, -380})).empty()) << "the strip reaches here, the window does not";
    window->Owner().GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(HitNames(At({0, -380})), (std::vector<std::string>{"Strip"}));
}

TEST_F(RaycastTest, LaterSiblingsAreInFrontAndReversedOrHiddenGraphicsAreSkipped) {
    maskCanvas->Owner().SetActive(false);
    // First covers x from -50 to 50 and Second from -30 to 70, so x = 10 lies on both.
    Image* first = MakeImage(&viewA->Owner(), "First", {100, 100}, {0, -200});
    Image* second = MakeImage(&viewA->Owner(), "Second", {100, 100}, {20, -200});
    EXPECT_EQ(HitNames(At({10, -200})), (std::vector<std::string>{"Second", "First"}));

    // Half a turn about the vertical axis leaves the same area covered but shows the image's back.
    second->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(HitNames(At({10, -200})), (std::vector<std::string>{"First"})) << "seen from behind";
    viewA->Owner().GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(HitNames(At({10, -200})), (std::vector<std::string>{"Second", "First"}));

    // Two separate switches are tried at once: First stays enabled but is no target, Second is
    // disabled as a component.
    first->raycastTarget = false;
    second->SetEnabled(false);
    EXPECT_TRUE(HitNames(At({10, -200})).empty());
}

}  // namespace
