/*
 * Compiles a card view with a scratch cover and a separate tracker, checks the fields they took
 * from the template, then draws strokes on the surface until the tracker reports completion. The
 * strokes go to the surface alone, so the report also proves that the tracker's path reference was
 * resolved to it.
 */
#include "engine/template/Templates.h"
#include "engine/ui/ScratchProgress.h"
#include "engine/ui/ScratchSurface.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

using ScratchTemplateTest = testing_support::ModuleTest;

// A card view places its cover and tracker by template, the tracker watching a surface elsewhere.
TEST_F(ScratchTemplateTest, ASurfaceAndItsTrackerTakeTheirTemplateFields) {
    const auto document = ParseJson(R"({
      "name": "Root",
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
      "children": [
        {"name": "Cover", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 300]},
          {"type": "ScratchSurface", "color": [0.5, 0.5, 0.5, 1], "brushScale": [0.5, 0.25],
           "maskResolution": 0.5, "inputEnabled": true, "mode": "Erase",
           "coverMaterial": {"shader": "UI/Default", "texture": "Atlas/Card#card_back"},
           "progressMaterial": {"shader": "MaskProgressCutOff", "floats": {"_CutOff": 0.4}}}]},
        {"name": "Tracker", "components": [
          {"type": "ScratchProgress", "finishRate": 0.6, "surface": "Cover"}]}]})");
    ASSERT_TRUE(document);
    TemplatePtr view = Templates::Compile("Prefabs/Views/ScratchProbe", *document);
    ASSERT_NE(view, nullptr) << testing::PrintToString(Log().Texts(LogLevel::Error));
    SceneObject* root = view->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty()) << testing::PrintToString(Log().Texts(LogLevel::Error));

    auto* surface = root->Find("Cover")->GetComponent<ScratchSurface>();
    ASSERT_NE(surface, nullptr);
    // Size times resolution gives the mask: 400 x 0.5 = 200 wide and 300 x 0.5 = 150 high. Both
    // sizeDelta and maskResolution must therefore be in place first.
    EXPECT_EQ(surface->MaskWidth(), 200) << "the mask is built after the fields are set";
    EXPECT_EQ(surface->MaskHeight(), 150);
    EXPECT_TRUE(surface->InputEnabled());
    EXPECT_EQ(surface->brushScale, (Vec2{0.5f, 0.25f}));
    ASSERT_TRUE(surface->coverMaterial && surface->coverMaterial->texture);
    EXPECT_EQ(surface->coverMaterial->texture->name, "card_back");
    ASSERT_TRUE(surface->progressMaterial);
    EXPECT_EQ(surface->progressMaterial->floats.at("_CutOff"), 0.4f);
    // A material that the template leaves out stays empty.
    EXPECT_FALSE(surface->eraserMaterial);

    auto* progress = root->Find("Tracker")->GetComponent<ScratchProgress>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->surface.Get(), surface);
    EXPECT_EQ(progress->finishRate, 0.6f);
    // Counted, not just flagged, so that a second report would fail the test.
    int completions = 0;
    progress->completed.Add([&](float) { ++completions; }, nullptr);
    Frames(1);
    // Rows 0, 4, ... 148 make 38 strokes across the mask's full width. They go on after the finish
    // rate of 0.6 is passed, yet completion must be reported once.
    for (int y = 0; y < 150; y += 4)
        surface->StampLine({0, static_cast<float>(y)}, {199, static_cast<float>(y)});
    EXPECT_EQ(completions, 1);
}

}  // namespace
