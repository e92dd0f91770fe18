/*
 * Checks that a pop-up's content shrinks to fit its layer while the pop-up's root still covers the
 * whole layer. One parameterised test builds a layer, root and panel for every size pair, runs a
 * frame and compares the world corners with the expected factor. It then resizes the layer to see
 * the factor follow.
 */
#include "common/PopupScaler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

#include <ostream>

namespace {

// The factor is the smaller of layer / design in width and height, capped at 1. For 500 x 500 and
// a design of 1000 x 2000 that is min(0.5, 0.25) = 0.25.
struct Case {
    engine::Vec2 layer;
    engine::Vec2 design;
    float factor;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.design.x << " x " << c.design.y << " on " << c.layer.x << " x " << c.layer.y;
}

class PopupScalerTest : public testing_support::ModuleTest, public testing::WithParamInterface<Case> {};

// A layer at the origin, a pop-up root stretched over it, and in the root a panel of the design size.
TEST_P(PopupScalerTest, TheContentShrinksToFitWhileTheRootStillCoversTheLayer) {
    const Case c = GetParam();
    auto* layer = engine::SceneObject::Create("Layer");
    layer->AddComponent<engine::RectTransform>()->SetSizeDelta(c.layer);
    auto* root = engine::SceneObject::Create("Popup", layer);
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* panel = engine::SceneObject::Create("Panel", root);
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta(c.design);
    auto* scaler = root->AddComponent<Pim::PopupScaler>();
    scaler->designSize = c.design;
    Frames(1);

    EXPECT_NEAR(scaler->Factor(), c.factor, 1e-4f);
    // The layer is centred on the origin, so its corners lie at plus and minus half its size. A
    // root that was merely scaled down would pull these corners inwards.
    const auto rootCorners = root->GetComponent<engine::RectTransform>()->WorldCorners();
    EXPECT_NEAR(rootCorners[0].x, -c.layer.x / 2, 0.01f);
    EXPECT_NEAR(rootCorners[0].y, -c.layer.y / 2, 0.01f);
    EXPECT_NEAR(rootCorners[2].x, c.layer.x / 2, 0.01f);
    EXPECT_NEAR(rootCorners[2].y, c.layer.y / 2, 0.01f);
    const auto panelCorners = panel->GetComponent<engine::RectTransform>()->WorldCorners();
    EXPECT_NEAR(panelCorners[2].x - panelCorners[0].x, c.design.x * c.factor, 0.01f);
    EXPECT_NEAR(panelCorners[2].y - panelCorners[0].y, c.design.y * c.factor, 0.01f);
    EXPECT_GE(panelCorners[0].x, rootCorners[0].x - 0.01f);
    EXPECT_LE(panelCorners[2].y, rootCorners[2].y + 0.01f);

    // The screen turns to another shape: the next frame fits again.
    layer->GetComponent<engine::RectTransform>()->SetSizeDelta(c.design * 2.0f);
    Frames(1);
    // The layer is now twice the design in both directions, so the ratio of 2 is capped at 1. The
    // root's right edge lies at 2 × design.x / 2 = design.x.
    EXPECT_FLOAT_EQ(scaler->Factor(), 1);
    EXPECT_NEAR(root->GetComponent<engine::RectTransform>()->WorldCorners()[2].x, c.design.x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupScalerTest,
                         testing::Values(Case{{720, 1280}, {688, 852}, 1},                    // room to spare
                                         Case{{628.467f, 1466.42f}, {688, 852}, 0.913467f},   // narrow
                                         Case{{831.384f, 1108.51f}, {672, 1210}, 0.916124f},  // low
                                         Case{{500, 500}, {1000, 2000}, 0.25f}));  // both short, height rules

}  // namespace
