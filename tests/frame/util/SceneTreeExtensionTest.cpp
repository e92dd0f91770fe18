/*
 * Checks helpers that set layers and camera masks, look up components by path and move objects to
 * a new parent. Each test starts with a fresh tree of Root, A and B, one below the other, with a
 * camera on B. The path A/B therefore crosses two levels, and a change to the whole subtree must
 * reach further than direct children.
 */
#include "engine/core/RenderLayers.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/SceneTreeExtension.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using Pim::SceneTreeExtension;

namespace {

class SceneTreeExtensionTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        root = SceneObject::Create("Root");
        auto* a = SceneObject::Create("A", root);
        leaf = SceneObject::Create("B", a);
        camera = leaf->AddComponent<Camera>();
    }
    SceneObject* root = nullptr;
    SceneObject* leaf = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SceneTreeExtensionTest, SetsLayersOnOneObjectOrTheWholeSubtree) {
    SceneTreeExtension::SetLayer(root->GetTransform(), "UI", false);
    EXPECT_EQ(root->Layer(), RenderLayers::UI);
    // Without the recursive flag only the root changes, so B keeps the default layer.
    EXPECT_EQ(leaf->Layer(), RenderLayers::DEFAULT);
    SceneTreeExtension::SetLayer(root->GetTransform(), RenderLayers::UI_MODEL, true);
    EXPECT_EQ(leaf->Layer(), RenderLayers::UI_MODEL);
    // An unknown name leaves the layers as they were and logs one error for the whole call, not
    // one per object.
    SceneTreeExtension::SetLayer(root->GetTransform(), "NoSuchLayer", true);
    EXPECT_EQ(leaf->Layer(), RenderLayers::UI_MODEL);
    EXPECT_EQ(Log().Texts(LogLevel::Error), std::vector<std::string>{"Unknown render layer \"NoSuchLayer\""});
}

TEST_F(SceneTreeExtensionTest, CameraMasksNameExactlyTheirLayers) {
    const std::vector<std::string> names{"UI", "UIModel"};
    SceneTreeExtension::SetMask(*camera, names);
    // Comparing the full mask, not just the two bits, also catches other layers left switched on.
    EXPECT_EQ(camera->cullingMask,
              RenderLayers::Bit(RenderLayers::UI) | RenderLayers::Bit(RenderLayers::UI_MODEL));
    SceneTreeExtension::AllMask(*camera, false);
    EXPECT_EQ(camera->cullingMask, 0u);
    SceneTreeExtension::AllMask(*camera, true);
    EXPECT_EQ(camera->cullingMask, ~0u);
}

TEST_F(SceneTreeExtensionTest, FindsComponentsByPathTypeAndTypeName) {
    Transform& t = root->GetTransform();
    EXPECT_EQ(SceneTreeExtension::FindComponent<Camera>(t, "A/B"), camera);
    EXPECT_EQ(SceneTreeExtension::FindComponent<Camera>(t, "A/Missing"), nullptr);
    EXPECT_EQ(SceneTreeExtension::FindComponent<SceneObject>(t, "A/B"), leaf);
    // The empty path stands for the starting transform itself.
    EXPECT_EQ(SceneTreeExtension::FindComponent<Transform>(t, ""), &t);

    // The type asked for decides which field of the result to read: component, object or
    // transform. A null type or an empty type name gives the transform.
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, &typeid(Camera), "A/B").component, camera);
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, &typeid(SceneObject), "A/B").object, leaf);
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, nullptr, "A/B").transform, &leaf->GetTransform());
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, "Camera", "A/B").component, camera);
    // The type name works with or without its namespace.
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, "engine::Camera", "A/B").component, camera);
    EXPECT_EQ(SceneTreeExtension::FindComponent(t, "", "A").transform, &root->Find("A")->GetTransform());
    // B has no such component, and the result then converts to false.
    EXPECT_FALSE(SceneTreeExtension::FindComponent(t, "ScheduleManager", "A/B"));
}

TEST_F(SceneTreeExtensionTest, ReparentingVariantsSetTheLocalPlacement) {
    auto* other = SceneObject::Create("Other");
    other->GetTransform().SetLocalPosition({100, 0, 0});
    Transform& leafT = leaf->GetTransform();
    leafT.SetLocalPosition({1, 2, 3});
    leafT.SetLocalScale({2, 2, 2});

    // Keeps the local values, not the place in the world: B stays at (1, 2, 3) relative to its new
    // parent at x = 100.
    SceneTreeExtension::SetParentEx(leafT, &other->GetTransform());
    EXPECT_EQ(leaf->Parent(), other);
    EXPECT_EQ(leafT.LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(leafT.LocalScale(), (Vec3{2, 2, 2}));

    // This variant resets the local position to zero and the scale to one.
    SceneTreeExtension::SetParentOEx(leafT, &root->GetTransform());
    EXPECT_EQ(leafT.LocalPosition(), (Vec3{}));
    EXPECT_EQ(leafT.LocalScale(), Vec3::One());

    SceneTreeExtension::SetParentEx(leafT, &other->GetTransform(), {5, 0, 0}, {0, 0, 90}, {3, 3, 3});
    // The new parent is neither rotated nor scaled here, so the world x is 100 + 5 = 105.
    EXPECT_TRUE(NearlyEqual(leafT.Position(), Vec3{105, 0, 0}));
    EXPECT_TRUE(NearlyEqual(leafT.LocalEulerAngles(), Vec3{0, 0, 90}));
}

}  // namespace
