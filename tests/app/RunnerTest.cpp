#include "app/Runner.h"
#include "engine/core/Json.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <sstream>

namespace {

class RunnerTest : public testing_support::ModuleTest {
protected:
    // Runs a script headless against a fresh data folder; returns the exit code.
    int RunScript(const std::string& text) {
        const auto script = dir.Path() / "play.txt";
        std::ofstream(script) << text;
        app::Options options;
        options.headless = true;
        options.script = script.string();
        options.dataDir = (dir.Path() / "data").string();
        options.seed = 1;
        app::Runner runner(options);
        testing::internal::CaptureStderr();
        const int code = runner.Run();
        errors = testing::internal::GetCapturedStderr();
        return code;
    }

    engine::Json ReadDump(const std::string& name) {
        std::ifstream in(dir.Path() / name);
        std::stringstream text;
        text << in.rdbuf();
        return engine::ParseJson(text.str()).value_or(engine::Json());
    }

    static const engine::Json* Node(const engine::Json& tree, const std::string& path) {
        const engine::Json* node = &tree;
        std::stringstream parts(path);
        for (std::string name; std::getline(parts, name, '/');) {
            const engine::Json* next = nullptr;
            for (const auto& child : (*node)["children"])
                if (child["name"] == name) next = &child;
            if (!next) return nullptr;
            node = next;
        }
        return node;
    }

    testing_support::TempDir dir;
    std::string errors;
};

TEST_F(RunnerTest, AScriptTapsAButtonAndDumpsTheResult) {
    const std::string dump = (dir.Path() / "after.json").string();
    ASSERT_EQ(RunScript("frames 2\ntap Showcase/Panel/Button\nwait 0.5\ndump " + dump + "\n"), 0) << errors;
    const engine::Json state = ReadDump("after.json");
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["frame"], 2 + 2 + 30);
    const engine::Json* counter = Node(state["tree"], "Showcase/Panel/Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ((*counter)["text"], "已领取 1 次 · Claimed 1");
    const engine::Json* fill = Node(state["tree"], "Showcase/Panel/Bar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ((*fill)["fill"], 0.5);
    const engine::Json* button = Node(state["tree"], "Showcase/Panel/Button");
    EXPECT_EQ((*button)["rect"], (engine::Json{200, 878, 320, 104}));
    EXPECT_EQ((*button)["interactable"], true);
    EXPECT_TRUE(state["log"].empty()) << state["log"].dump();
}

TEST_F(RunnerTest, ABadLineStopsTheScriptNamingTheLine) {
    EXPECT_EQ(RunScript("frames 1\ntap Showcase/Title\nframes 1\n"), 1);
    EXPECT_NE(errors.find("script line 2 (tap Showcase/Title): \"Showcase/Title\" is not tappable where it stands"),
              std::string::npos)
        << errors;
    EXPECT_EQ(RunScript("tap Showcase/Nothing\n"), 1);
    EXPECT_NE(errors.find("script line 1 (tap Showcase/Nothing): no object at \"Showcase/Nothing\""), std::string::npos)
        << errors;
}

TEST_F(RunnerTest, ScreenshotsAreWrittenAsPngAtTheDesignResolution) {
    const auto shot = dir.Path() / "shot.png";
    ASSERT_EQ(RunScript("frames 1\nshot " + shot.string() + "\n"), 0) << errors;
    std::ifstream png(shot, std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    auto be32 = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), 720);
    EXPECT_EQ(be32(20), 1280);
}

}  // namespace
