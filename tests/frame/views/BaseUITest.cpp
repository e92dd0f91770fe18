/*
 * Checks how views open and close with and without a half-second zoom, by booting probe views and
 * stepping simulated frames. The probes write their lifecycle calls to a journal, which the tests
 * compare with the view's scale, its input state and the clicks on its panel button. Views are
 * shown through the view manager, and frames must run before a shown view can be looked up. The
 * last test moves the close one frame later each round until the view opens first.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "frame/events/EventManager.h"
#include "frame/views/UIManager.h"
#include "tests/frame/startup/SpineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace spine_test;
using Pim::UIManager;

namespace {

class BaseUITest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // Names the child Panel as animationRoot, so the zoom scales the panel and leaves the
        // view's own transform at full size.
        WriteFile("Prefabs/Views/ZoomChild.json", R"({"name": "ZoomChild", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
            {"type": "ProbeView", "animationRoot": "Panel"}],
          "children": [{"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
        // Opens with the zoom but has NONE as its close animation, so the last test covers both
        // kinds of close.
        engine::Json zoomInOnly = Probe("ZoomIn", false, false, "ZOOM");
        zoomInOnly["closeAnimation"] = "NONE";
        Boot({Probe("Zoom", false, false, "ZOOM"), Probe("Plain"), Probe("ZoomChild", false, false, "ZOOM"),
              zoomInOnly},
             false);
        Frames(5);
        Journal().clear();
    }
    // Counts clicks on the probe's panel button.
    int* CountClicks(const std::string& view) {
        // The view must already exist, since neither it nor its button is checked for null.
        // Calling this twice for one view would count each tap twice.
        auto* button = View(view)->Owner().Find("Panel")->GetComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; }, nullptr);
        return &clicks;
    }
    static void TapCentre() {
        engine::EventSystem::Current()->PointerDown({360, 640});
        engine::EventSystem::Current()->PointerUp({360, 640});
    }
    int clicks = 0;
};

TEST_F(BaseUITest, AZoomingViewOpensAfterHalfASecondAndIgnoresTapsUntilThen) {
    UIManager::Instance().Show<Pim::BaseUI>("Zoom");
    // Two frames bring the view to OnStart but not to OnOpen, which waits for the zoom.
    Frames(2);
    ASSERT_NE(View("Zoom"), nullptr);
    CountClicks("Zoom");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Zoom:OnAwake", "Zoom:OnStart"}));
    EXPECT_FALSE(View("Zoom")->gr()->Enabled());
    Seconds(0.25);
    TapCentre();
    EXPECT_EQ(clicks, 0) << "input stays off while the view zooms in";
    // 0.25 + 0.3 = 0.55 seconds, just past the half second of the zoom.
    Seconds(0.3);
    EXPECT_EQ(Journal().back(), "Zoom:OnOpen");
    EXPECT_TRUE(NearlyEqual(View("Zoom")->Owner().GetTransform().LocalScale(), engine::Vec3::One()));
    TapCentre();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseUITest, AnAnimationRootBelowTheViewZoomsWhileTheViewItselfIsShown) {
    UIManager::Instance().Show<Pim::BaseUI>("ZoomChild");
    Frames(2);
    engine::SceneObject& view = View("ZoomChild")->Owner();
    EXPECT_TRUE(NearlyEqual(view.GetTransform().LocalScale(), engine::Vec3::One()));
    EXPECT_LT(view.Find("Panel")->GetTransform().LocalScale().x, 0.5f);
    Seconds(0.55);
    EXPECT_TRUE(NearlyEqual(view.Find("Panel")->GetTransform().LocalScale(), engine::Vec3::One()));
    EXPECT_EQ(Journal().back(), "ZoomChild:OnOpen");
}

TEST_F(BaseUITest, AViewWithoutAnimationStartsAndOpensInOneFrame) {
    UIManager::Instance().Show<Pim::BaseUI>("Plain");
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Plain:OnAwake", "Plain:OnStart", "Plain:OnOpen"}));
    EXPECT_TRUE(NearlyEqual(View("Plain")->Owner().GetTransform().LocalScale(), engine::Vec3::One()));
    EXPECT_TRUE(View("Plain")->gr()->Enabled());
}

TEST_F(BaseUITest, ClosingAZoomingViewRaisesTheCloseEventFirstAndRemovesItHalfASecondLater) {
    UIManager::Instance().Show<Pim::BaseUI>("Zoom");
    Frames(2);
    Seconds(0.6);
    int closeEvents = 0;
    // The count is read right after CloseView with no frame in between, so the event has to be
    // raised inside that call.
    View("Zoom")->onCloseEvent = [&] { ++closeEvents; };
    Journal().clear();
    View("Zoom")->CloseView();
    EXPECT_EQ(closeEvents, 1);
    EXPECT_FALSE(View("Zoom")->gr()->Enabled());
    // 0.45 seconds falls short of the closing zoom, so the view still counts as open and OnClose
    // has not run; the further 0.1 makes 0.55.
    Seconds(0.45);
    EXPECT_TRUE(UIManager::Instance().IsOpen("Zoom"));
    EXPECT_TRUE(Journal().empty());
    Seconds(0.1);
    EXPECT_FALSE(UIManager::Instance().IsOpen("Zoom"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"Zoom:OnClose"});
}

// Closed through the view manager at every point of its opening, from inside the opened callback
// to the last frame of the zoom, a view never reports itself opened and never takes a tap.
TEST_F(BaseUITest, AViewClosedDuringItsOpeningZoomNeverOpensNorTakesTaps) {
    constexpr int CLOSE_IN_CALLBACK = -1;
    std::vector<std::string> afterClose;
    bool closing = false;
    const auto heard = [&](const std::string& what) {
        if (closing) afterClose.push_back(what);
    };
    int listener = 0;
    Pim::EventManager::addEventListener(
        Pim::EventManager::EVENT_UI_OPEN, [&](const std::any&) { heard("EVENT_UI_OPEN"); }, &listener);
    for (const std::string name : {"Zoom", "ZoomIn"}) {
        int lastCloseFrame = CLOSE_IN_CALLBACK - 1;
        // Round -1 closes inside the opened callback, round 0 as soon as the view is found, round
        // 1 a frame later, and so on until OnOpen is in the journal before the close.
        for (int frames = CLOSE_IN_CALLBACK;; ++frames) {
            SCOPED_TRACE(name + " closed after " + std::to_string(frames) + " frames");
            closing = false;
            clicks = 0;
            Journal().clear();
            UIManager::Instance().Show<Pim::BaseUI>(name, [&, frames](Pim::BaseUI* view) {
                heard("onOpened");
                view->onOpenEvent = [&] { heard("onOpenEvent"); };
                if (frames != CLOSE_IN_CALLBACK) return;
                closing = true;
                UIManager::Instance().Close(name);
            });
            // A view closed in its callback may already be gone, so closing also ends the wait.
            // The cap of 10 frames turns a failed open into a failed assertion instead of an
            // endless loop.
            for (int wait = 0; wait < 10 && !View(name) && !closing; ++wait) Frames(1);
            ASSERT_TRUE(View(name) || closing);
            if (frames >= 0) {
                Frames(frames);
                const bool opened =
                    std::find(Journal().begin(), Journal().end(), name + ":OnOpen") != Journal().end();
                if (opened) {
                    UIManager::Instance().DoClose(name);
                    Frames(1);
                    break;  // the zoom is over: nothing later is "during" it
                }
                CountClicks(name);
                closing = true;
                UIManager::Instance().Close(name);
            }
            lastCloseFrame = frames;
            // Taps before stepping, so the first tap meets the state Close left behind before
            // another frame has run.
            for (int frame = 0; frame < 40; ++frame) {
                TapCentre();
                Frames(1);
            }
            EXPECT_FALSE(UIManager::Instance().IsOpen(name));
            EXPECT_EQ(std::count(Journal().begin(), Journal().end(), name + ":OnOpen"), 0);
            EXPECT_EQ(afterClose, std::vector<std::string>{});
            EXPECT_EQ(clicks, 0);
            afterClose.clear();
        }
        // If the view first opens in round 26, the last close was in round 25 and this passes; an
        // earlier opening fails it.
        EXPECT_GE(lastCloseFrame, 25) << name << ": the zoom lasts half a second";
    }
}

}  // namespace
