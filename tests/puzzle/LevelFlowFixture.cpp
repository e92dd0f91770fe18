/*
 * Builds the world the level-flow tests run in and gives them ways to drive and read it. SetUp
 * installs a recording host, then brings up the view manager, the flying icons, the schedule and
 * the host receiver. The host notes its calls as text in a shared list that Credits and CallsOf
 * search, so the wording of an entry is a contract between them. Ticks and VideoComplete move play
 * on from outside.
 */
#include "tests/puzzle/LevelFlowFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "frame/timers/ScheduleManager.h"
#include "state/ConfigManager.h"

#include <memory>

namespace puzzle_test {
namespace {

// Runs the view manager's set-up as startup does.
class SetUpRunner : public engine::Component {};

}  // namespace

void VideoHost::ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback,
                                  Pim::AdCallback failed) {
    calls.push_back("ShowRewardVideoAd " + sceneName);
    // The callbacks are handed over, not run, so the outcome stays open until a test sends a
    // message. Without a receiver they are dropped.
    if (Pim::Native* receiver = Pim::Native::instance.Get())
        receiver->registerVideoCallback(std::move(callback), std::move(failed));
}

void VideoHost::ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback /*callback*/) {
    calls.push_back("ShowInterstitialAd " + sceneName);
}

void VideoHost::TracePageExposure(const std::string& pageId, const std::string& pageTitle) {
    calls.push_back("TracePageExposure " + pageId + " " + pageTitle);
}

void VideoHost::TraceElementClick(const std::string& elementPosition, const std::string& elementTitle) {
    calls.push_back("TraceElementClick " + elementPosition + " " + elementTitle);
}

void VideoHost::RecordTimes(int type) { calls.push_back("RecordTimes " + std::to_string(type)); }

void LevelFlowTest::SetUp() {
    PuzzleViewTest::SetUp();
    auto fake = std::make_unique<VideoHost>();
    // The raw pointers are taken before ownership moves to the platform; the tests read the
    // recorded calls through them.
    video = fake.get();
    host = fake.get();
    Pim::NativePlatform::Install(std::move(fake));
    engine::Screen::SetSize(720, 1280);
    auto* root = engine::SceneObject::Create("GameRoot");
    root->AddComponent<SetUpRunner>()->StartRoutine(Pim::UIManager::Instance().Initialize(*root));
    // The set-up routine gets frames to build the layers, because the next line dereferences the
    // ViewEffect layer.
    Frames(3);
    Pim::UIManager::Instance().GetLayer(Pim::LayerType::ViewEffect)->Owner().AddComponent<Pim::FlyItem>();
    engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
    engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
    Frames(1);
}

ClickGamePlayView* LevelFlowTest::OpenPuzzle(const std::vector<std::string>& rows, int level) {
    // The number only names the file; a test that starts past level 1 sets passTotal to match
    // before opening.
    WriteAsset("Levels/" + std::to_string(level) + ".json", LevelText(rows));
    view = OpenView<ClickGamePlayView>(ClickGamePlayView::VIEW_NAME);
    return view;
}

void LevelFlowTest::WriteTable(const std::string& name, const std::string& json) const {
    WriteAsset("Config/" + name + ".json", json);
    Pim::ConfigManager::Instance().Initialize();
}

void LevelFlowTest::Ticks(int n) {
    for (int i = 0; i < n; ++i) {
        const int before = view->flow.rabbitTime;
        // Waits for a change, not an increase, since the thirtieth tick takes rabbitTime from 29
        // back to 0. After 600 frames without one, as when a popup pauses the level, the assertion
        // fails; it leaves this helper, not the calling test.
        for (int frame = 0; frame < 600 && view->flow.rabbitTime == before; ++frame) Frames(1);
        ASSERT_NE(view->flow.rabbitTime, before) << "the tick stopped";
    }
}

void LevelFlowTest::VideoComplete() {
    ASSERT_TRUE(Pim::Native::instance);
    Pim::Native::instance->OnHostMessage("VideoComplete", "");
}

std::vector<double> LevelFlowTest::Credits() const {
    std::vector<double> credits;
    // The prefix is eight characters long, so "AddCash 0.37" yields 0.37.
    for (const std::string& call : host->calls)
        if (call.rfind("AddCash ", 0) == 0) credits.push_back(std::stod(call.substr(8)));
    return credits;
}

int LevelFlowTest::CallsOf(const std::string& prefix) const {
    int count = 0;
    for (const std::string& call : host->calls) count += call.rfind(prefix, 0) == 0;
    return count;
}

std::vector<engine::SceneObject*> LevelFlowTest::FlyingIcons(const std::string& name) {
    std::vector<engine::SceneObject*> icons;
    engine::SceneObject& layer = Pim::UIManager::Instance().GetLayer(Pim::LayerType::ViewEffect)->Owner();
    // Hidden icons are included; those already being destroyed are not.
    for (size_t i = 0; i < layer.ChildCount(); ++i)
        if (engine::SceneObject* child = layer.Child(i); child->Name() == name && !child->IsDestroying())
            icons.push_back(child);
    return icons;
}

bool LevelFlowTest::Logged(std::string_view part) {
    for (const engine::LogLine& line : Log().Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace puzzle_test
