/*
 * Follows the loading screen from start to entrance view: LoadView has PreloadManager work through
 * a list of resources, shows the progress, then opens the view that belongs to the entrance named
 * by the host bridge. Tests boot the program with probe views, advance it by frames, and read the
 * task list, the open views and the bridge's enterFinish entries. A pause followed by a resume
 * triggers a reload, and several tests check how that interacts with a run still in progress or a
 * view still open. Others drive PreloadManager alone.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Text.h"
#include "frame/startup/LoadView.h"
#include "frame/startup/PreloadManager.h"
#include "frame/startup/StartupHooks.h"
#include "frame/text/TextLookup.h"
#include "frame/views/UIManager.h"
#include "tests/frame/startup/SpineFixture.h"

#include <string>
#include <vector>

using namespace spine_test;
using Pim::PreloadManager;
using Pim::UIManager;

namespace {

// Counts how often the first-load hook runs. The hook is registered in SetUp, before a test calls
// Boot, so the first load already finds it.
class LoadViewTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        Pim::StartupHooks::AddFirstLoadInit([this] { ++firstLoadInits; });
    }
    // The result is null when no view named "Load" exists or it has another type, so tests must
    // let the view appear before using it.
    Pim::LoadView* Load() { return dynamic_cast<Pim::LoadView*>(View("Load")); }
    // Leaves and comes back, as the host app going to the background and returning.
    static void PauseAndResume() {
        // Both messages are sent without a frame in between, so any change seen right after this
        // call comes from the handlers themselves.
        engine::Scene::Current().BroadcastApplicationPause(true);
        engine::Scene::Current().BroadcastApplicationPause(false);
    }
    int firstLoadInits = 0;
};

TEST_F(LoadViewTest, AFirstStartOnSlotPreloadsInOrderInitialisesOnceAndOpensTheSlotView) {
    bridge->entrance = "Slot";
    Boot({Probe("PimSlotView"), Probe("ClickGamePlay")});
    std::vector<Pim::TaskParam> planned;
    // The frame on which the tasks are planned is not fixed, so this polls for up to 20 frames.
    // The list is copied before the first task finishes, because finished tasks are taken off its
    // front.
    for (int frame = 0; frame < 20 && planned.empty(); ++frame) {
        Frames(1);
        auto& preload = PreloadManager::Instance();
        if (preload.total > 0 && preload.finsh == 0) planned = preload.tasks;
    }
    using Kind = Pim::ResourceKind;
    // The order is part of the check, and PimSlotView is listed twice: repeated paths are not
    // merged.
    EXPECT_EQ(planned,
              (std::vector<Pim::TaskParam>{{"Prefabs/Views/LoadView", Kind::ViewTemplate},
                                           {"Prefabs/Views/PimSlotView", Kind::ViewTemplate},
                                           {"Prefabs/Views/ClickGamePlay", Kind::ViewTemplate},
                                           {"Atlas/Common", Kind::SpriteAtlas},
                                           {"Atlas/Slot", Kind::SpriteAtlas},
                                           {"Atlas/SlotBg", Kind::SpriteAtlas},
                                           {"Prefabs/Views/PimSlotView", Kind::ViewTemplate},
                                           {"Prefabs/Views/PimSlotRewardView", Kind::ViewTemplate}}));
    Frames(20);
    EXPECT_EQ(firstLoadInits, 1);
    EXPECT_TRUE(UIManager::Instance().IsOpen("PimSlotView"));
    EXPECT_EQ(bridge->enterFinish, std::vector<bool>{true});
    EXPECT_FALSE(Load()->bg->ActiveSelf()) << "the loading background hides beneath the entrance view";
    EXPECT_FALSE(Load()->pnlBar->ActiveSelf());
}

TEST_F(LoadViewTest, ProgressIsReportedAfterEachTaskInOrderAndAnEmptyPreloadCompletesAtOnce) {
    // An entrance that matches no view opens nothing, and after the frames below the startup
    // preload is over, leaving PreloadManager free for the sets this test passes in.
    bridge->entrance = "Nowhere";
    Boot({}, false);
    Frames(5);
    std::vector<float> progress;
    std::vector<std::string> finishedFirst;
    int completed = 0;
    auto& preload = PreloadManager::Instance();
    // With nothing to load, completion is reported inside the call; no frame runs before the check
    // on completed.
    preload.PreloadResources(
        {}, [&](float) { ADD_FAILURE() << "no task, no progress"; }, [&] { ++completed; });
    EXPECT_EQ(completed, 1);

    const std::vector<Pim::Preload> set = {
        {{"Atlas/Common", "Atlas/Missing"}, Pim::ResourceKind::SpriteAtlas},
        {{"UIConfig"}, Pim::ResourceKind::TextAsset},
        {{"Audio/Sound/click"}, Pim::ResourceKind::AudioClip}};
    preload.PreloadResources(
        set,
        [&](float p) {
            progress.push_back(p);
            // When progress is reported the finished task is already off the list, so the front is
            // the next one. After the last task the list is empty and an empty string is recorded.
            finishedFirst.push_back(preload.tasks.empty() ? "" : preload.tasks.front().path);
        },
        [&] { ++completed; });
    Frames(12);
    // The set expands to four tasks, two atlases, one text and one clip, so each adds a quarter.
    // The missing atlas advances the progress like the others.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(finishedFirst,
              (std::vector<std::string>{"Atlas/Missing", "UIConfig", "Audio/Sound/click", ""}));
    EXPECT_EQ(completed, 2) << "a missing resource still counts as done";
    EXPECT_EQ(preload.total, 0) << "reset after completion";
}

TEST_F(LoadViewTest, AnAtlasIsDoneOnceItsPictureIsInTheStoreLargestFirstAndOnlyWhereTheSetAsks) {
    bridge->entrance = "Nowhere";
    Boot({}, false);
    Frames(5);
    std::vector<std::string> decoded;
    std::vector<std::string> stored;
    // Keeps what follows the last slash. Without a slash, rfind returns npos, adding 1 wraps to 0,
    // and the whole string is kept.
    const auto name = [](const std::string& file) { return file.substr(file.rfind('/') + 1); };
    engine::ImageDecoder::Install([&](const std::string& file, std::string&) {
        decoded.push_back(name(file));
        return std::optional<engine::PixelImage>(engine::PixelImage{1, 1, {0xff000000u}});
    });
    engine::ImageDecoder::InstallStore({[&](const std::string& file, const engine::PixelImage&) {
                                            stored.push_back(name(file));
                                            return true;
                                        },
                                        {}});
    engine::ImageDecoder::SetAhead(engine::ImageDecoder::Ahead::NextFrame);
    std::vector<size_t> storedAtProgress;
    int completed = 0;
    auto& preload = PreloadManager::Instance();
    preload.PreloadResources(
        {{{"Atlas/Common", "Atlas/Load"}, Pim::ResourceKind::SpriteAtlas}},
        [&](float) { storedAtProgress.push_back(stored.size()); }, [&] { ++completed; });
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(decoded, (std::vector<std::string>{"Common.png", "Load.png"}))
        << "the larger picture first, each once";
    EXPECT_EQ(stored, decoded);
    // Each progress report noted how many pictures were stored by then. Seeing 2 both times means
    // both pictures were in the store before even the first atlas counted as done.
    EXPECT_EQ(storedAtProgress, (std::vector<size_t>{2, 2})) << "no atlas is done before its picture";

    // A set that keeps its pictures for their first draw reads the atlas alone.
    engine::ImageDecoder::ClearCache();
    // The cache has just been emptied, so a cached picture cannot explain the missing decode; the
    // false in the set does. The decoded list therefore stays at its two earlier entries.
    preload.PreloadResources({{{"Atlas/Common"}, Pim::ResourceKind::SpriteAtlas, false}}, {},
                             [&] { ++completed; });
    Frames(5);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(decoded.size(), 2u);
}

TEST_F(LoadViewTest, TheLabelShowsTheTextOfItsIdAndTheTwoDecimalPercentage) {
    // Only the expected id yields the real label; a lookup with another id would put a question
    // mark on the screen.
    Pim::TextLookup::Install([](const std::string& id) { return id == "10043" ? "加载中 " : "?"; });
    bridge->entrance = "Nowhere";
    Boot({});
    Frames(5);
    // One third is 33.333... percent, cut to "33.33" in the label, while the bar receives the
    // unrounded fraction.
    Load()->OnLoadProgress(1.0f / 3.0f);
    EXPECT_EQ(Load()->lblProgress->GetText(), "加载中 33.33%");
    EXPECT_FLOAT_EQ(Load()->bar->GetFillAmount(), 1.0f / 3.0f);
    EXPECT_TRUE(bridge->enterFinish.empty()) << "an unknown entrance opens nothing";
    EXPECT_EQ(PreloadManager::Instance().total, 0);
}

TEST_F(LoadViewTest, AResumeAfterTheEntranceChangedOpensTheOtherViewWithoutASecondInitialisation) {
    Boot({Probe("ClickGamePlay"), Probe("PimSlotView")});
    Frames(30);
    ASSERT_TRUE(UIManager::Instance().IsOpen("ClickGamePlay"));
    // The view has to be closed before the reload, since the view manager refuses to open one that
    // is already open.
    UIManager::Instance().DoClose("ClickGamePlay");
    bridge->entrance = "Slot";
    PauseAndResume();
    EXPECT_TRUE(Load()->bg->ActiveSelf()) << "the reload shows the loading screen again";
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen("PimSlotView"));
    // The first entry reports true and an entry after a reload reports false, while the first-load
    // hook has still run only once.
    EXPECT_EQ(bridge->enterFinish, (std::vector<bool>{true, false}));
    EXPECT_EQ(firstLoadInits, 1);
}

TEST_F(LoadViewTest, PausingAndResumingDuringTheFirstPreloadStartsNoSecondOne) {
    Boot({Probe("ClickGamePlay")});
    Frames(6);
    ASSERT_NE(Load(), nullptr);
    ASSERT_GT(PreloadManager::Instance().finsh, 0) << "the first preload is under way";
    const int finished = PreloadManager::Instance().finsh;
    PauseAndResume();
    // No frame has run since the count was taken, so a different value could only come from the
    // resume restarting the preload.
    EXPECT_EQ(PreloadManager::Instance().finsh, finished);
    Frames(30);
    EXPECT_EQ(firstLoadInits, 1);
    EXPECT_EQ(bridge->enterFinish, std::vector<bool>{true});
}

TEST_F(LoadViewTest, AResumeDuringAReloadAbandonsTheOlderRunSoOneViewOpens) {
    Boot({Probe("ClickGamePlay"), Probe("PimSlotView")});
    Frames(30);
    const std::string prefix = Pim::TextLookup::GetText("10043");
    // The loading screen never shows more than all of it done.
    const auto expectShownAtMostAll = [&](int frame) {
        const std::string text = Load()->lblProgress->GetText();
        if (!text.empty()) {
            ASSERT_TRUE(text.size() > prefix.size() + 1 && text.rfind(prefix, 0) == 0 && text.back() == '%')
                << text;
            const double percent = std::stod(text.substr(prefix.size(), text.size() - prefix.size() - 1));
            EXPECT_LE(percent, 100.0) << text << " (frame " << frame << ")";
        }
        EXPECT_LE(Load()->bar->GetFillAmount(), 1.0f) << "frame " << frame;
        auto& preload = PreloadManager::Instance();
        // If an abandoned run went on counting its tasks alongside the newer one, the finished
        // count could pass the total.
        EXPECT_LE(preload.finsh, preload.total)
            << "only the latest run counts its tasks (frame " << frame << ")";
    };
    // A reload of one entrance, then another resume with the host switched back before it ends, at
    // every frame of the first reload.
    int interruptions = 0;
    // The loop has no limit of its own. Each round lets the reload run one frame longer before
    // interrupting it, and the loop ends once the reload completes uninterrupted or a check has
    // failed.
    for (int interruptAfter = 0;; ++interruptAfter) {
        SCOPED_TRACE("interrupted after " + std::to_string(interruptAfter) + " frames");
        ASSERT_TRUE(UIManager::Instance().IsOpen("ClickGamePlay"));
        UIManager::Instance().DoClose("ClickGamePlay");
        // Copied before the reload, because entries accumulate over the rounds and this round may
        // add exactly one.
        const std::vector<bool> entered = bridge->enterFinish;
        bridge->entrance = "Slot";
        PauseAndResume();
        for (int frame = 0; frame < interruptAfter; ++frame) {
            Frames(1);
            expectShownAtMostAll(frame);
        }
        // The total returns to 0 on completion. It must already be above 0 right after the resume,
        // or round zero would end the loop with no interruption at all.
        if (PreloadManager::Instance().total == 0) break;  // the reload is over: nothing left to interrupt
        // Puzzle leads back to ClickGamePlay, so the view that opens tells which run won:
        // PimSlotView would mean the abandoned one finished.
        bridge->entrance = "Puzzle";
        PauseAndResume();
        // Runs well past the end of the newer load, so that a leftover of the older run would have
        // time to open its view or report an entry.
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            expectShownAtMostAll(interruptAfter + frame);
        }
        EXPECT_TRUE(UIManager::Instance().IsOpen("ClickGamePlay"));
        EXPECT_FALSE(UIManager::Instance().IsOpen("PimSlotView"));
        std::vector<bool> expected = entered;
        expected.push_back(false);
        EXPECT_EQ(bridge->enterFinish, expected) << "one view opened";
        ++interruptions;
        // Each round relies on the previous one leaving ClickGamePlay open, so going on after a
        // failure would only pile up follow-on errors.
        if (HasFailure()) break;
    }
    EXPECT_GE(interruptions, 7) << "the reload has seven tasks of a frame each";
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(LoadViewTest, AResumeWhileTheEntranceViewIsStillOpenIsRefusedByTheViewManager) {
    Boot({Probe("ClickGamePlay")});
    Frames(30);
    // The view is deliberately left open. The reload runs to its end, but opening the view again
    // is refused with a warning, so no second entry is reported and the loading background stays
    // visible.
    PauseAndResume();
    Frames(30);
    EXPECT_EQ(bridge->enterFinish, std::vector<bool>{true});
    const auto warnings = Log().Texts(engine::LogLevel::Warning);
    EXPECT_EQ(warnings, std::vector<std::string>{"重复打开 - [ ClickGamePlay ]"});
    EXPECT_TRUE(Load()->bg->ActiveSelf());
}

TEST_F(LoadViewTest, TheTestButtonsSwitchTheEntranceAndLoadIt) {
    Boot({Probe("ClickGamePlay"), Probe("PimScratchCardView")});
    Frames(30);
    UIManager::Instance().DoClose("ClickGamePlay");
    // The button stores the new entrance in the bridge and starts the load itself; no pause and
    // resume is needed.
    Load()->OnClickTest("ScratchCard");
    Frames(30);
    EXPECT_EQ(bridge->entrance, "ScratchCard");
    EXPECT_TRUE(UIManager::Instance().IsOpen("PimScratchCardView"));
    EXPECT_FALSE(Load()->test->ActiveSelf()) << "the test panel is hidden when the view is created";
}

}  // namespace
