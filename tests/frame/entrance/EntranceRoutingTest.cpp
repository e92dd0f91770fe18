/*
 * Checks how open views follow the entrance reported by the host. The cases open views through
 * UIManager, set the entrance on the bridge, and then either send a pause and resume or ask
 * EntranceRouting directly. Closes are read from the journal that the probe views write, and the
 * remaining views from the manager's list. The cases of a table share one booted manager, so each
 * first closes what the one before it left open.
 */
#include "engine/core/Scene.h"
#include "engine/template/ComponentType.h"
#include "frame/entrance/EntranceRouting.h"
#include "frame/views/UIManager.h"
#include "tests/frame/startup/SpineFixture.h"

#include <mutex>
#include <string>
#include <vector>

using namespace spine_test;
using Pim::EntranceRouting;
using Pim::UIManager;

namespace {

// An entrance view with a close of its own for a switch of entrance.
class SwitchingProbeView : public ProbeView, public Pim::EntranceView {
public:
    // Writes its own entry before it calls CloseView, so a switch of entrance leaves two entries
    // for this view, CloseForEntranceSwitch and then OnClose. An ordinary close leaves only the
    // second.
    void CloseForEntranceSwitch() override {
        Journal().push_back(Owner().Name() + ":CloseForEntranceSwitch");
        CloseView();
    }
};

class EntranceRoutingTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        static std::once_flag once;
        // SetUp runs for each test, but the component type is registered only once in the process.
        std::call_once(once, [] {
            engine::ComponentTypes::Register<SwitchingProbeView>(
                "SwitchingProbeView", engine::FieldSet<SwitchingProbeView>().Inherit(Pim::BaseUI::Fields()));
        });
        // The slot closes in its own way; the puzzle and the scratch card through CloseView.
        WriteFile("Prefabs/Views/PimSlotView.json",
                  R"({"name": "PimSlotView", "components": [{"type": "RectTransform"}, {"type": "Canvas"},)"
                  R"( {"type": "GraphicRaycaster"}, {"type": "SwitchingProbeView"}]})");
        Boot({Probe("ClickGamePlay"), Probe("PimScratchCardView"), Probe("PimSlotView")});
        Frames(30);
    }
    static void Open(const std::string& view) {
        UIManager::Instance().Show<Pim::BaseUI>(view);
        Frames(2);
    }
    // Sends the pause and the resume back to back, then runs 30 frames so that closing and opening
    // are done before the results are read.
    static void PauseAndResume() {
        engine::Scene::Current().BroadcastApplicationPause(true);
        engine::Scene::Current().BroadcastApplicationPause(false);
        Frames(30);
    }
    // Returns copies of the names in the order of viewList, so a caller can close views while it
    // loops over the result. Empty entries and the Load view are left out, as the expected lists
    // name only the views under test.
    static std::vector<std::string> OpenViews() {
        std::vector<std::string> names;
        for (const auto& view : UIManager::Instance().viewList)
            if (view && view->Owner().Name() != "Load") names.push_back(view->Owner().Name());
        return names;
    }
    // Keeps the journal's order and drops its other entries, so the expected lists also fix the
    // order in which views close.
    static std::vector<std::string> Closes() {
        std::vector<std::string> closes;
        for (const std::string& entry : Journal())
            if (entry.ends_with(":OnClose") || entry.ends_with(":CloseForEntranceSwitch"))
                closes.push_back(entry);
        return closes;
    }
};

// What a resume closes and opens: the views of other entrances go, the last opened first, each in
// its own way; the reported entrance's view stays when it is open already, and opens on top when it
// is not.
TEST_F(EntranceRoutingTest, AResumeClosesTheViewsOfOtherEntrancesAndKeepsTheReportedOne) {
    struct Case {
        const char* what;
        std::vector<std::string> openedOverThePuzzle;
        const char* entrance;
        std::vector<std::string> closes;
        std::vector<std::string> left;
    };
    // With the slot over the puzzle and the host moving to the scratch card, the slot goes first
    // with its two entries, then the puzzle, and the scratch card is opened and left alone. When
    // the host is still on the puzzle, the slot stays open above it. An entrance that is not known
    // closes nothing.
    const Case cases[] = {
        {"the puzzle, host switching to the slot", {}, "Slot", {"ClickGamePlay:OnClose"}, {"PimSlotView"}},
        {"the scratch card over the puzzle, host switching to the slot",
         {"PimScratchCardView"},
         "Slot",
         {"PimScratchCardView:OnClose", "ClickGamePlay:OnClose"},
         {"PimSlotView"}},
        {"the slot over the puzzle, host switching to the slot",
         {"PimSlotView"},
         "Slot",
         {"ClickGamePlay:OnClose"},
         {"PimSlotView"}},
        {"the slot over the puzzle, host switching to the scratch card",
         {"PimSlotView"},
         "ScratchCard",
         {"PimSlotView:CloseForEntranceSwitch", "PimSlotView:OnClose", "ClickGamePlay:OnClose"},
         {"PimScratchCardView"}},
        {"the slot over the puzzle, host still on the puzzle",
         {"PimSlotView"},
         "Puzzle",
         {},
         {"ClickGamePlay", "PimSlotView"}},
        {"the puzzle, host on an unknown entrance", {}, "Nowhere", {}, {"ClickGamePlay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : OpenViews()) UIManager::Instance().DoClose(name);
        // The case before left its own entrance on the bridge, so it is put back before the puzzle
        // is opened.
        bridge->entrance = "Puzzle";
        Open("ClickGamePlay");
        for (const std::string& view : c.openedOverThePuzzle) Open(view);
        // Cleared only after the views are set up, so the closes of the clean-up above are not
        // counted as effects of the resume.
        Journal().clear();
        bridge->entrance = c.entrance;
        PauseAndResume();
        EXPECT_EQ(Closes(), c.closes);
        EXPECT_EQ(OpenViews(), c.left);
    }
}

// A mini-game's close goes back to the view of the host's entrance when that view is open beneath
// it, and leaves the module otherwise.
TEST_F(EntranceRoutingTest, AViewReturnsToTheEntranceViewOnlyWhenThatViewIsAnotherAndOpen) {
    struct Case {
        const char* entrance;
        std::vector<std::string> open;
        const char* closing;
        bool returns;
    };
    // Each false case breaks one condition: the closing view is itself the entrance's view, the
    // entrance's view is not open, or the entrance is unknown. With Puzzle reported and only the
    // slot open, for instance, there is no puzzle view to go back to.
    const Case cases[] = {
        {"Puzzle", {"ClickGamePlay", "PimSlotView"}, "PimSlotView", true},
        {"Puzzle", {"ClickGamePlay", "PimScratchCardView"}, "PimScratchCardView", true},
        {"Puzzle", {"ClickGamePlay"}, "ClickGamePlay", false},
        {"Slot", {"ClickGamePlay", "PimSlotView"}, "PimSlotView", false},
        {"Puzzle", {"PimSlotView"}, "PimSlotView", false},
        {"Nowhere", {"ClickGamePlay", "PimSlotView"}, "PimSlotView", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entrance) + ", closing " + c.closing);
        for (const std::string& name : OpenViews()) UIManager::Instance().DoClose(name);
        for (const std::string& view : c.open) Open(view);
        bridge->entrance = c.entrance;
        // Only asks the question. Nothing is closed here, so the closing view is still open when
        // the answer is given.
        EXPECT_EQ(EntranceRouting::ReturnsToEntranceView(c.closing), c.returns);
    }
}

}  // namespace
