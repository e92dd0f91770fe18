/*
 * Drives the application runner through scripts and checks its exit code, its error text and the
 * JSON state it dumps. The fixture lays its own view registry and a small tap-counting view over
 * the shipped assets, and each run keeps its data below the fixture's temporary folder. A typical
 * test waits for the module to load, sends commands, dumps the state and then reads the view tree,
 * the log, the host calls or the preferences from the dump. Two tests differ: one starts the
 * windowed runner without a display, the other reads the header of a written screenshot.
 */
#include "app/Runner.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The puzzle entrance of the fixture: a button that counts its taps into a label.
class TapCounterView : public Pim::BaseUI {
public:
    // Both references are filled from the view's template by field name, so these names have to
    // match the fields registered in `SetUp` and the keys in `ENTRANCE_VIEW`.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;

protected:
    void OnOpen() override {
        if (button)
            button->onClick.Add(
                [this] {
                    ++taps;
                    if (label)
                        label->SetText("已点击 " + std::to_string(taps) + " 次 · Tapped " +
                                       std::to_string(taps));
                },
                nullptr);
    }

private:
    int taps = 0;
};

// `label` and `button` are paths from the view's own node. The button keeps a fixed size of 320 by
// 104, which the rectangle check in the first test depends on, while the label stretches over the
// whole button and takes no raycasts, leaving the taps to the button.
constexpr const char* ENTRANCE_VIEW = R"({"name": "ClickGamePlay", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
    {"type": "TapCounterView", "label": "Button/Label", "button": "Button"}],
  "children": [{"name": "Button", "components": [
      {"type": "RectTransform", "sizeDelta": [320, 104]},
      {"type": "Image", "sprite": "Atlas/Common#btn_green", "imageType": "Sliced"},
      {"type": "Button", "targetGraphic": "Button"}],
    "children": [{"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Text", "text": "点我 Tap", "fontSize": 36, "alignment": "MiddleCenter", "raycastTarget": false}]}]}]})";

// Only these three views can be opened in these tests. The slot entrance and the name "Nowhere"
// are expected to fail because they have no entry here, so adding one changes what those tests
// see.
constexpr const char* REGISTRY = R"({"configs": [
    {"viewName": "Load", "templatePath": "Prefabs/Views/LoadView"},
    {"viewName": "ClickGamePlay", "templatePath": "Prefabs/Views/ClickGamePlayView"},
    {"viewName": "Setting", "templatePath": "Prefabs/Views/SettingView", "openAnimation": "ZOOM",
     "closeAnimation": "ZOOM", "enableMask": true}]})";

class RunnerTest : public testing_support::ModuleTest {
protected:
    // The shipped assets, with a puzzle entrance view registered beside the loading view.
    void SetUp() override {
        ModuleTest::SetUp();
        static std::once_flag once;
        // The component type is registered once per process, while `SetUp` runs before every test.
        // The template names `TapCounterView`, so the registration has to come before any run that
        // loads it.
        std::call_once(once, [] {
            engine::ComponentTypes::Register<TapCounterView>("TapCounterView",
                                                             engine::FieldSet<TapCounterView>()
                                                                 .Inherit(Pim::BaseUI::Fields())
                                                                 .Add("label", &TapCounterView::label)
                                                                 .Add("button", &TapCounterView::button));
        });
        // Laid over the shipped assets, which stay as they are.
        const fs::path assets = dir.Path() / "assets";
        fs::create_directories(assets / "Prefabs" / "Views");
        std::ofstream(assets / "UIConfig.json") << REGISTRY;
        std::ofstream(assets / "Prefabs" / "Views" / "ClickGamePlayView.json") << ENTRANCE_VIEW;
        engine::Resources::SetOverlay(assets);
    }

    // Runs a script headless against a fresh data folder; returns the exit code.
    int RunScript(const std::string& text) {
        return runner_test::RunScriptCapturing(text, dir.Path(), errors);
    }

    // Runs the runner with the test's data folder, keeping what it wrote to standard error.
    int Run(app::Options options) {
        // The options are moved into the run, so a caller must not rely on its own copy afterwards
        // if it passed an rvalue.
        return runner_test::RunCapturing(std::move(options), dir.Path(), errors);
    }

    engine::Json ReadDump(const std::string& name) { return runner_test::ReadJsonFile(dir.Path() / name); }

    // Gives null when the tree has no object at the path, which the settings test uses to show
    // that a view has closed.
    static const engine::Json* Node(const engine::Json& tree, const std::string& path) {
        return runner_test::TreeNode(tree, path);
    }

    // Holds the overlay assets, the runner's data and the dumps, so a file written by a script is
    // found again by its bare name through `ReadDump`.
    testing_support::TempDir dir;
    std::string errors;
};

TEST_F(RunnerTest, AScriptBootsTheModuleTapsAButtonAndDumpsTheResult) {
    const std::string dump = (dir.Path() / "after.json").string();
    const std::string view = "GameRoot/GUI/UIRoot/ViewLayer/ClickGamePlay";
    ASSERT_EQ(RunScript("wait 1\ntap " + view + "/Button\nwait 0.5\ndump " + dump + "\n"), 0) << errors;
    const engine::Json state = ReadDump("after.json");
    ASSERT_TRUE(state.is_object());
    // One second of waiting is 60 frames, the tap takes 2 and the half second takes 30, so the
    // dump is made at frame 92.
    EXPECT_EQ(state["frame"], 60 + 2 + 30);
    EXPECT_EQ(state["entrance"], "Puzzle");
    const engine::Json* label = Node(state["tree"], view + "/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ((*label)["text"], "已点击 1 次 · Tapped 1");
    const engine::Json* button = Node(state["tree"], view + "/Button");
    // The button is centred on the 720 by 1280 design screen: (720 - 320) / 2 = 200 and (1280 -
    // 104) / 2 = 588, followed by its width and height.
    EXPECT_EQ((*button)["rect"], (engine::Json{200, 588, 320, 104}));
    EXPECT_EQ((*button)["interactable"], true);
    const engine::Json* fill = Node(state["tree"], "GameRoot/GUI/UIRoot/ViewLayer/Load/Safe/PnlBar/Bar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ((*fill)["fill"], 1.0);
    EXPECT_EQ((*Node(state["tree"], "GameRoot/GUI/UIRoot/ViewLayer/Load/Bg"))["active"], false);
    // The other views of the puzzle's resource set are not built yet; their loads are reported.
    ASSERT_FALSE(state["log"].empty());
    EXPECT_EQ(state["log"].back(), (engine::Json{{"level", "info"}, {"text", "游戏进入打点"}}));
    // What the host was told, in order: the loading title's text for the title and its shadow as
    // they are enabled, the entrance at loading, the title's text again as they start, the label's
    // text after each of the eleven loads (the three registered views and the puzzle's eight
    // resources), the entrance again at routing, then the word that the view opened.
    const engine::Json title = {{"call", "GetText"}, {"args", {"10044"}}};
    engine::Json told = {
        title, title, {{"call", "GetEntrance"}, {"args", engine::Json::array()}}, title, title};
    for (int i = 0; i < 11; ++i) told.push_back({{"call", "GetText"}, {"args", {"10043"}}});
    told.push_back({{"call", "GetEntrance"}, {"args", engine::Json::array()}});
    told.push_back({{"call", "OnEnterFinish"}, {"args", {true}}});
    EXPECT_EQ(state["host"], told);
}

TEST_F(RunnerTest, TheEntranceCommandAndAResumeRouteToAnotherEntrance) {
    const std::string dump = (dir.Path() / "after.json").string();
    // The new entrance is set while the puzzle is already open, and the pause and resume then make
    // the module route again. The log's last line names the slot view, which shows that the
    // routing used the new value.
    ASSERT_EQ(RunScript("wait 1\nentrance Slot\npause\nresume\nwait 1\ndump " + dump + "\n"), 0) << errors;
    const engine::Json state = ReadDump("after.json");
    EXPECT_EQ(state["entrance"], "Slot");
    const engine::Json& lines = state["log"];
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["text"], "未找到对应视图配置 - [ PimSlotView ]")
        << "the slot view is not built yet";
}

TEST_F(RunnerTest, ABadLineStopsTheScriptNamingTheLine) {
    const std::string title = "GameRoot/GUI/UIRoot/ViewLayer/Load/Bg/Safe/Title";
    // The title exists but cannot be tapped, whereas the second script names an object that does
    // not exist. The two cases give different messages, and both carry the number and text of the
    // failing line, counted from 1.
    EXPECT_EQ(RunScript("frames 10\ntap " + title + "\nframes 1\n"), 1);
    EXPECT_NE(
        errors.find("script line 2 (tap " + title + "): \"" + title + "\" is not tappable where it stands"),
        std::string::npos)
        << errors;
    EXPECT_EQ(RunScript("tap GameRoot/Nothing\n"), 1);
    EXPECT_NE(errors.find("script line 1 (tap GameRoot/Nothing): no object at \"GameRoot/Nothing\""),
              std::string::npos)
        << errors;
}

TEST_F(RunnerTest, ASeedAndAScriptReplayToTheSameState) {
    const std::string script =
        "wait 1\ntap GameRoot/GUI/UIRoot/ViewLayer/ClickGamePlay/Button\nentrance Slot\n"
        "pause\nresume\nwait 0.5\ndump " +
        (dir.Path() / "run.json").string() + "\n";
    ASSERT_EQ(RunScript(script), 0) << errors;
    const engine::Json first = ReadDump("run.json");
    // Without this the second run would start from the preferences saved by the first, and the two
    // dumps could differ for a reason that has nothing to do with replaying. `first` is already in
    // memory, so the second run may overwrite `run.json`.
    fs::remove_all(dir.Path() / "data");
    ASSERT_EQ(RunScript(script), 0) << errors;
    EXPECT_EQ(ReadDump("run.json"), first);
    EXPECT_FALSE(first.empty());
}

TEST_F(RunnerTest, HostMessagesReachTheReceiverAndAnUnknownOneIsAWarning) {
    const std::string dump = (dir.Path() / "after.json").string();
    ASSERT_EQ(
        RunScript("wait 1\nads hold\nhost VideoComplete\nhost Dance now\nframes 1\ndump " + dump + "\n"), 0)
        << errors;
    const engine::Json state = ReadDump("after.json");
    // The unknown message is sent after the known one, so its warning is the last log entry. The
    // word after the name is not part of the name the warning quotes.
    EXPECT_EQ(
        state["log"].back(),
        (engine::Json{{"level", "warning"}, {"text", "Host message \"Dance\" is unknown to \"Native\""}}));
    EXPECT_EQ(RunScript("ads maybe\n"), 1);
    EXPECT_NE(errors.find("usage: ads auto|hold"), std::string::npos) << errors;
}

TEST_F(RunnerTest, TheSettingsViewOpensByScriptAndClosingItLeavesTheMusicSettingAlone) {
    const std::string view = "GameRoot/GUI/UIRoot/ViewLayer/Setting";
    const std::string dump = (dir.Path() / "after.json").string();
    ASSERT_EQ(RunScript("wait 1\nopen Setting\nwait 1\ntap " + view + "/Panel/Music/Switch\nwait 0.5\n" +
                        "tap " + view + "/Panel/Close\nwait 1\ndump " + dump + "\n"),
              0)
        << errors;
    const engine::Json state = ReadDump("after.json");
    // The switch is tapped once before the view is closed. A close that toggled or rewrote the
    // setting would leave something other than the 0 stored by that tap.
    EXPECT_EQ(state["prefs"]["PIM_MUSIC_KEY"], 0) << "the switch pressed once, and the close changed nothing";
    EXPECT_EQ(Node(state["tree"], view), nullptr) << "closed";
    EXPECT_EQ(state["host"].back(), (engine::Json{{"call", "ShowInterstitialAd"}, {"args", {"设置页面"}}}));
    EXPECT_EQ(RunScript("open Nowhere\n"), 1);
    EXPECT_NE(errors.find("no view is registered as \"Nowhere\""), std::string::npos) << errors;
}

TEST_F(RunnerTest, WithoutADisplayTheWindowedRunnerSaysSoAndExits) {
    // An empty optional marks a variable that was not set at all, which differs from one set to an
    // empty string. Only those that had a value are put back below.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
    }
    app::Options options;
    options.seconds = 0.1;
    const int code = Run(options);
    // The environment belongs to the whole process, so it is restored straight after the run,
    // before the results are checked, and later tests see the same display settings as before.
    for (const auto& [name, value] : saved)
        if (value) setenv(name.c_str(), value->c_str(), 1);
    EXPECT_EQ(code, 1);
    EXPECT_NE(errors.find("no window could be opened"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
}

TEST_F(RunnerTest, ScreenshotsAreWrittenAsPngAtTheDesignResolution) {
    const auto shot = dir.Path() / "shot.png";
    ASSERT_EQ(RunScript("frames 1\nshot " + shot.string() + "\n"), 0) << errors;
    std::ifstream png(shot, std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    // The first byte of a PNG file is not a letter, so the comparison starts at the second, where
    // the three letters stand.
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // PNG stores its sizes with the highest byte first. The casts matter where `char` is signed:
    // 720 is stored as 0, 0, 2, 208, and 208 would otherwise turn negative and spoil the sum 2 *
    // 256 + 208.
    auto be32 = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) |
               (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    // The signature takes 8 bytes and the first chunk's length and name 8 more, so the width
    // starts at byte 16 and the height at byte 20.
    EXPECT_EQ(be32(16), 720);
    EXPECT_EQ(be32(20), 1280);
}

}  // namespace
