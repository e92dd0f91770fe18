/*
 * Checks the view manager's bookkeeping: its layers, drawing order, mask, duplicate and failed
 * opens, callbacks and toasts. Most tests register probe views, boot, open them one after another
 * and then read the manager's state, its members included, along with the scene and the captured
 * log. Loading takes frames, so a shown view can be inspected only after some have run, while
 * DoClose is checked at once. Positions in the stack of open views decide the sorting orders of
 * both the views and the mask.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/views/UIManager.h"
#include "tests/frame/startup/SpineFixture.h"

using namespace spine_test;
using engine::LogLevel;
using Pim::UIManager;

namespace {

class UIManagerTest : public SpineTest {
protected:
    // Boots without the loading view, so the test's views are the only ones.
    void BootViews(const std::vector<engine::Json>& registrations) {
        Boot(registrations, false);
        Frames(5);
        // Startup writes to the log too, and several tests compare all warnings or expect no
        // lines, so they start from an empty one.
        Log().Clear();
    }
    // Suits views without an opening animation: two frames are enough for them to load and open. A
    // failed open is not reported here, so View(name) may still be null afterwards.
    void Open(const std::string& name) {
        UIManager::Instance().Show<Pim::BaseUI>(name);
        Frames(2);
    }
    static UIManager& Views() { return UIManager::Instance(); }
    static engine::Canvas* MaskCanvas() { return Views().maskMgr.maskCanvas.Get(); }
};

TEST_F(UIManagerTest, BuildsTheCameraRootCanvasFiveLayersAndTheHiddenMask) {
    BootViews({});
    auto& scene = engine::Scene::Current();
    ASSERT_NE(scene.Find("GameRoot/GUI/EventSystem"), nullptr);
    ASSERT_NE(scene.Find("GameRoot/GUI/UICamera"), nullptr);
    ASSERT_NE(scene.Find("GameRoot/Manager/Schedule"), nullptr);
    // Listed from back to front, because the index gives the expected sorting order: MainUI 0,
    // ViewLayer 2000, up to ToastLayer at 4 * 2000 = 8000.
    const std::vector<std::pair<Pim::LayerType, std::string>> layers = {
        {Pim::LayerType::MainUI, "MainUI"},
        {Pim::LayerType::ViewLayer, "ViewLayer"},
        {Pim::LayerType::ViewEffect, "ViewEffect"},
        {Pim::LayerType::RequestLayer, "RequestLayer"},
        {Pim::LayerType::ToastLayer, "ToastLayer"}};
    for (size_t i = 0; i < layers.size(); ++i) {
        engine::Canvas* canvas = Views().GetLayer(layers[i].first);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->Owner().Path(), "GameRoot/GUI/UIRoot/" + layers[i].second);
        EXPECT_EQ(canvas->GetSortingOrder(), static_cast<int>(i) * 2000);
    }
    ASSERT_NE(scene.Find("GameRoot/GUI/UIRoot/ViewLayer/UIMask"), nullptr);
    EXPECT_FALSE(scene.Find("GameRoot/GUI/UIRoot/ViewLayer/UIMask")->ActiveSelf());
}

TEST_F(UIManagerTest, OpenViewsDrawAtConsecutiveMultiplesOfFiveAndCloseUpTheGap) {
    BootViews({Probe("A"), Probe("B"), Probe("C")});
    for (const char* name : {"A", "B", "C"}) Open(name);
    // A view draws at 5 times its place in the stack, counted from 1. When B goes, C moves from
    // third to second place, so its order drops from 15 to 10.
    EXPECT_EQ(View("A")->viewLayer(), 5);
    EXPECT_EQ(View("B")->viewLayer(), 10);
    EXPECT_EQ(View("C")->viewLayer(), 15);
    Views().Close("B");
    Frames(1);
    EXPECT_FALSE(Views().IsOpen("B"));
    EXPECT_EQ(View("A")->viewLayer(), 5);
    EXPECT_EQ(View("C")->viewLayer(), 10);
}

TEST_F(UIManagerTest, TheMaskSitsBelowTheHighestMaskedViewAndHidesWithTheLast) {
    BootViews({Probe("A", true), Probe("B", true)});
    Open("A");
    Open("B");
    EXPECT_TRUE(Views().maskMgr.mask->ActiveSelf());
    // The mask draws one below the masked view it serves: B is at 10, so the mask is at 9. Once B
    // is closed it falls back to A at 5 and draws at 4.
    EXPECT_EQ(MaskCanvas()->GetSortingOrder(), 9);
    Views().DoClose("B");
    EXPECT_EQ(MaskCanvas()->GetSortingOrder(), 4);
    EXPECT_EQ(Views().maskMgr.imgMask->GetColor(), (engine::Color{0, 0, 0, 0.7f}))
        << "the configured colour at once";
    Views().DoClose("A");
    EXPECT_FALSE(Views().maskMgr.mask->ActiveSelf());
}

TEST_F(UIManagerTest, TheMaskFadesFromAFifthToTheConfiguredColour) {
    BootViews({Probe("A", true)});
    Views().Show<Pim::BaseUI>("A");
    Frames(2);
    // The fade has already begun after two frames, so the alpha is only near its start of 0.2; the
    // tolerance allows for that.
    EXPECT_NEAR(Views().maskMgr.imgMask->GetAlpha(), 0.2f, 0.05f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Views().maskMgr.imgMask->GetAlpha(), 0.7f);
}

TEST_F(UIManagerTest, ASecondShowWhileLoadingOpensOnceWithTheLoadingWarning) {
    BootViews({Probe("A")});
    int opened = 0;
    Views().Show<Pim::BaseUI>("A", [&](Pim::BaseUI*) { ++opened; });
    // No frame has run since the first Show, so A is still loading and this callback is dropped.
    // The third Show below finds A open and is refused with the other warning.
    Views().Show<Pim::BaseUI>("A", [&](Pim::BaseUI*) { ++opened; });
    Frames(3);
    EXPECT_EQ(opened, 1);
    Views().Show<Pim::BaseUI>("A", [&](Pim::BaseUI*) { ++opened; });
    Frames(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"视图已加载中 - [ A ]", "重复打开 - [ A ]"}));
}

TEST_F(UIManagerTest, IsTopFollowsTheMostRecentOpenView) {
    BootViews({Probe("A"), Probe("B")});
    Open("A");
    EXPECT_TRUE(Views().IsTop("A"));
    Open("B");
    EXPECT_FALSE(Views().IsTop("A"));
    EXPECT_TRUE(Views().IsTop("B"));
    Views().DoClose("B");
    EXPECT_TRUE(Views().IsTop("A"));
    EXPECT_FALSE(Views().IsTop("B"));
}

TEST_F(UIManagerTest, AMaskTapClosesOnlyTheMostRecentMaskedViewAndOnlyWhenAllowed) {
    BootViews({Probe("Closable", true, true), Probe("Sticky", true, false)});
    Open("Closable");
    Open("Sticky");
    // Sticky is the most recent masked view and does not allow closing by the mask. The tap must
    // stop there and not pass on to Closable beneath it.
    Views().maskMgr.OnClickMask();
    Frames(1);
    EXPECT_TRUE(Views().IsOpen("Sticky"));
    EXPECT_TRUE(Views().IsOpen("Closable"));
    Views().DoClose("Sticky");
    // A real tap on an empty part of the screen reaches the mask now sitting below "Closable".
    engine::EventSystem::Current()->PointerDown({10, 10});
    engine::EventSystem::Current()->PointerUp({10, 10});
    Frames(1);
    EXPECT_FALSE(Views().IsOpen("Closable"));
}

TEST_F(UIManagerTest, AViewDestroyedBehindTheManagersBackCanOpenAgain) {
    BootViews({Probe("A")});
    Open("A");
    // Destroys the object without telling the manager, which has to notice by itself that A is
    // gone. If it kept the stale entry, the next Show would be refused as a repeated open, or A
    // would draw at 10 instead of 5.
    engine::SceneObject::Destroy(&View("A")->Owner());
    Frames(1);
    EXPECT_FALSE(Views().IsOpen("A"));
    Open("A");
    EXPECT_TRUE(Views().IsOpen("A"));
    EXPECT_EQ(View("A")->viewLayer(), 5) << "the lost view leaves no gap in the drawing order";
    EXPECT_TRUE(Log().Texts(LogLevel::Warning).empty());
}

TEST_F(UIManagerTest, TheOpenedCallbackRunsBeforeTheOpenEvent) {
    BootViews({Probe("A")});
    std::vector<std::string> order;
    int owner = 0;
    Pim::EventManager::addEventListener(
        Pim::EventManager::EVENT_UI_OPEN, [&](const std::any&) { order.push_back("event"); }, &owner);
    Pim::EventManager::addEventListener(
        Pim::EventManager::EVENT_UI_CLOSE, [&](const std::any&) { order.push_back("closed"); }, &owner);
    Views().Show<Pim::BaseUI>("A", [&](Pim::BaseUI* view) {
        order.push_back(view ? "callback" : "no view");
        // The view must already count as open inside its own callback, so that the callback can
        // close it or ask about it.
        EXPECT_TRUE(Views().IsOpen("A"));
    });
    Frames(2);
    Views().DoClose("A");
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event", "closed"}));
}

TEST_F(UIManagerTest, EveryFailureLogsItsLineAndOpensNothing) {
    // This prefab exists but carries no view component, and it must fail with the same line as a
    // prefab that cannot be loaded.
    WriteFile("Prefabs/Views/NoView.json",
              R"({"name": "NoView", "components": [{"type": "RectTransform"}]})");
    BootViews({Probe("A"),
               Probe("A"),
               Probe("Missing"),
               {{"viewName", "NoView"}, {"templatePath", "Prefabs/Views/NoView"}}});
    // The duplicate was reported while the registry loaded, before the log was cleared.
    Views().Show<Pim::BaseUI>("Nowhere",
                              [](Pim::BaseUI*) { ADD_FAILURE() << "a refused open never calls back"; });
    Views().Show<Pim::BaseUI>("Missing", [](Pim::BaseUI*) { ADD_FAILURE(); });
    Views().Show<Pim::BaseUI>("NoView", [](Pim::BaseUI*) { ADD_FAILURE(); });
    Frames(3);
    // A is registered but was never shown, so Close and DoClose each log that it is not open,
    // which makes the two lines counted below.
    Views().Close("A");
    Views().DoClose("A");
    const auto errors = Log().Texts(LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "未找到对应视图配置 - [ Nowhere ]"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "加载视图预设失败 - [Prefabs/Views/Missing]"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "加载视图预设失败 - [Prefabs/Views/NoView]"),
              errors.end());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "视图未打开 - [A]"), 2);
    EXPECT_FALSE(Views().IsOpen("Missing"));
    // A failed load must take its name out of loading again, just as a finished one does.
    EXPECT_TRUE(Views().loading.empty());
    EXPECT_EQ(engine::Scene::Current().Find("GameRoot/GUI/UIRoot/ViewLayer")->ChildCount(), 1u)
        << "only the mask";
}

TEST_F(UIManagerTest, ADuplicateRegistrationIsSkippedWithItsWarning) {
    // Calls Boot directly because BootViews would clear the log, and with it the warning this test
    // looks for.
    Boot({Probe("A"), Probe("A")}, false);
    Frames(5);
    const auto warnings = Log().Texts(LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "重复的视图名: [ A ], 跳过"), warnings.end());
    EXPECT_EQ(Views().registryOrder, std::vector<std::string>{"A"});
}

TEST_F(UIManagerTest, AToastRisesFadesAndIsGone) {
    BootViews({});
    Views().ShowToast("金币 +100");
    engine::SceneObject* toast = engine::Scene::Current().Find("GameRoot/GUI/UIRoot/ToastLayer/Tips");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponentInChildren<engine::Text>()->GetText(), "金币 +100");
    EXPECT_FLOAT_EQ(toast->GetTransform().LocalPosition().y, 150);
    // The Ref turns false once the object is destroyed, whereas the plain pointer would dangle, so
    // the checks after the wait go through it.
    engine::Ref<engine::SceneObject> ref = toast;
    Seconds(2.05);
    ASSERT_TRUE(ref);
    // The toast has risen 270 units, from 150 to 420, and still exists; after 2.05 + 0.7 = 2.75
    // seconds it must be gone.
    EXPECT_FLOAT_EQ(ref->GetTransform().LocalPosition().y, 420);
    Seconds(0.7);
    EXPECT_FALSE(ref) << "destroyed when the image has faded";
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace
