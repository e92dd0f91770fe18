/*
 * Checks a screen mask with a hole: a tap in the hole reaches the button behind it, a tap
 * elsewhere is caught by the mask's own button, and the mesh is a frame around the hole. The
 * fixture makes the target before the mask, so the mask lies on top, and a click counter on each
 * button tells where a tap went.
 */
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/HightSprite.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ui_test;

// A full-screen mask with a 200 x 100 hole over a button at (0, 200), the layout a guide uses.
class HightSpriteTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto* root = MakeRootCanvas("UIRoot");
        MakeImage(&root->Owner(), "Target", {200, 100}, {0, 200})
            ->Owner()
            .AddComponent<Button>()
            ->onClick.Add([this] { ++targetClicks; }, nullptr);
        auto* maskRect = MakeRect(&root->Owner(), "Mask", {720, 1280});
        hole = MakeRect(&maskRect->Owner(), "Hole", {200, 100}, {0, 200});
        mask = maskRect->Owner().AddComponent<HightSprite>();
        mask->inner_trans = hole;
        maskRect->Owner().AddComponent<Button>()->onClick.Add([this] { ++maskClicks; }, nullptr);
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        Frames(1);
        // Runs after inner_trans is set, because the refreshed bounds include the corners of the
        // hole.
        mask->RefreshBounds();
    }
    void Tap(Vec2 canvasPoint) {
        events->PointerDown(ScreenOf(canvasPoint));
        events->PointerUp(ScreenOf(canvasPoint));
    }

    RectTransform* hole = nullptr;
    HightSprite* mask = nullptr;
    EventSystem* events = nullptr;
    int targetClicks = 0;
    int maskClicks = 0;
};

TEST_F(HightSpriteTest, ATapOnTheHoleReachesTheControlBelowAndATapOnTheFrameIsCaught) {
    Tap({0, 200});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(maskClicks, 0);
    Tap({0, -300});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(maskClicks, 1);
}

TEST_F(HightSpriteTest, TheFrameIsEightVerticesAroundTheHoleInEightTriangles) {
    // The hole is 200 x 100 around (0, 200), so its corners lie at 0 ± 100 and 200 ± 50. Half of
    // 720 x 1280 gives the outer corner.
    EXPECT_EQ(mask->inner_lb, (Vec2{-100, 150}));
    EXPECT_EQ(mask->inner_rt, (Vec2{100, 250}));
    EXPECT_EQ(mask->outer_lb, (Vec2{-360, -640}));
    DrawList list;
    DrawContext context;
    context.rect = mask->GetRect();
    mask->PopulateMesh(list, context);
    ASSERT_EQ(list.Size(), 1u);
    // Four outer and four inner corners make 8 vertices, and 8 triangles take 8 x 3 = 24 indices.
    EXPECT_EQ(list.Commands()[0].vertices.size(), 8u);
    EXPECT_EQ(list.Commands()[0].indices.size(), 24u);
    mask->inner_trans = nullptr;  // without a hole it is a plain rectangle that catches every tap
    EXPECT_TRUE(mask->IsRaycastLocationValid(ScreenOf({0, 200}), nullptr));
}

}  // namespace
