/*
 * Builds one view from a JSON template that uses the engine's own component types, then reads the
 * components back to check the values and references they took. The document is parsed, compiled
 * to a template and instantiated as a tree of objects, and an empty error log shows that its names
 * and values were accepted. Objects are then looked up by path from the root and their components
 * compared. Last, the button's click event is raised to show that calls written in JSON reach
 * components on other objects.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/template/Templates.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

using RegistrationsTest = testing_support::ModuleTest;

// The engine's components as a view template sets them, wired to each other by references and events.
TEST_F(RegistrationsTest, EngineComponentsTakeTheirTemplateFields) {
    // Paths such as "UIRoot/Panel/Label" start below the template's root, so "Root" itself is left
    // out. The same spelling serves component references (worldCamera, targetGraphic, graphic) and
    // event targets, so renaming an object here means changing the paths that pass through it.
    const auto document = ParseJson(R"({
      "name": "Root",
      "children": [
        {"name": "UICamera", "components": [{"type": "Camera", "depth": 2, "clearFlags": "Depth",
          "farClipPlane": 20, "cullingMask": ["UI", "UIModel"], "allowHDR": false}]},
        {"name": "UIRoot", "layer": "UI", "components": [
          {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "UICamera",
           "planeDistance": 10},
          {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
           "matchWidthOrHeight": 1},
          {"type": "GraphicRaycaster"}],
         "children": [{"name": "Safe", "components": [
            {"type": "RectTransform"},
            {"type": "AspectRatioFitter", "aspectMode": "FitInParent", "aspectRatio": 0.5}]},
           {"name": "Panel", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "offsetMin": [0, 0], "offsetMax": [0, 0]},
            {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
            {"type": "Image", "color": [0, 0, 0, 0.5], "imageType": "Filled", "fillMethod": "Horizontal",
             "fillAmount": 0.25},
            {"type": "Button", "targetGraphic": "UIRoot/Panel", "colors": {"pressed": [1, 0, 0, 1]},
             "onClick": [{"target": "UIRoot/Panel/Label", "component": "Animator", "method": "SetTrigger",
                          "argument": "Pressed"},
                         {"target": "UIRoot/Panel/Sparks", "component": "UiParticleSystem", "method": "Emit",
                          "argument": 3}]}],
           "children": [
            {"name": "Label", "components": [
              {"type": "RectTransform", "sizeDelta": [200, 40]},
              {"type": "Text", "text": "提示", "fontSize": 28, "alignment": "MiddleCenter"},
              {"type": "Animator", "controller": {
                "states": [{"name": "Idle"},
                           {"name": "Pressed", "length": 0.2, "next": "Idle", "curves": [
                             {"property": "scale",
                              "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0.9}]}]}],
                "transitions": [{"to": "Pressed", "trigger": "Pressed"}]}}]},
            {"name": "Sparks", "components": [
              {"type": "UiParticleSystem",
               "settings": {"playOnAwake": false, "startSize": {"min": 4, "max": 8}}}]},
            {"name": "Check", "components": [
              {"type": "Image"},
              {"type": "Toggle", "isOn": false, "graphic": "UIRoot/Panel/Check"}]}]}]}]})");
    ASSERT_TRUE(document);

    // The content comes from the parsed document; the path is the name that error lines would
    // carry.
    TemplatePtr view = Templates::Compile("Prefabs/Views/Probe", *document);
    ASSERT_NE(view, nullptr) << testing::PrintToString(Log().Texts(LogLevel::Error));
    SceneObject* root = view->Instantiate();
    ASSERT_NE(root, nullptr);
    // Checked apart from the null tests because some faults, such as a missing sprite, are logged
    // while the template is still built.
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());

    auto* camera = root->Find("UICamera")->GetComponent<Camera>();
    EXPECT_EQ(camera->clearFlags, Camera::ClearFlags::Depth);
    // Layer names become bits: "UI" is layer 5 and "UIModel" layer 8, so the mask is 32 + 256 =
    // 288.
    EXPECT_EQ(camera->cullingMask, (1u << 5) | (1u << 8));
    auto* canvas = root->Find("UIRoot")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->GetWorldCamera(), camera);
    EXPECT_EQ(canvas->GetRenderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(root->Find("UIRoot")->GetComponent<CanvasScaler>()->GetReferenceResolution(),
              (Vec2{720, 1280}));

    auto* fitter = root->Find("UIRoot/Safe")->GetComponent<AspectRatioFitter>();
    EXPECT_EQ(fitter->GetAspectMode(), AspectRatioFitter::AspectMode::FitInParent);
    EXPECT_FLOAT_EQ(fitter->GetAspectRatio(), 0.5f);

    SceneObject* panel = root->Find("UIRoot/Panel");
    EXPECT_EQ(panel->GetComponent<RectTransform>()->AnchorMax(), (Vec2{1, 1}));
    // The object must end with exactly one RectTransform. With a second one, GetComponent could
    // return a different one from the one the template filled in.
    EXPECT_EQ(panel->GetComponents<RectTransform>().size(), 1u);
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->blocksRaycasts);
    auto* image = panel->GetComponent<Image>();
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.25f);
    auto* button = panel->GetComponent<Button>();
    // The path names the panel object, and the field's type picks the Image on it. The button sits
    // on that same object, so a component may refer to its own neighbour.
    EXPECT_EQ(button->GetTargetGraphic(), image);
    EXPECT_EQ(button->colors.pressed, (Color{1, 0, 0, 1}));
    EXPECT_EQ(root->Find("UIRoot/Panel/Label")->GetComponent<Text>()->GetText(), "提示");
    auto* toggle = root->Find("UIRoot/Panel/Check")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->GetIsOn());
    EXPECT_EQ(toggle->GetGraphic(), root->Find("UIRoot/Panel/Check")->GetComponent<Image>());

    auto* animator = root->Find("UIRoot/Panel/Label")->GetComponent<Animator>();
    auto* sparks = root->Find("UIRoot/Panel/Sparks")->GetComponent<UiParticleSystem>();
    EXPECT_TRUE(animator->HasState("Pressed"));
    EXPECT_FLOAT_EQ(sparks->Settings().startSize.max, 8);
    // One raise runs both template calls: SetTrigger("Pressed") on the label and Emit(3) on the
    // sparks. No frame runs before the checks, so the trigger is read as the call left it. With
    // playOnAwake off, the 3 particles come from Emit alone.
    button->onClick.Raise();
    EXPECT_TRUE(animator->IsTriggerSet("Pressed"));
    EXPECT_EQ(sparks->ParticleCount(), 3u);
}

}  // namespace
