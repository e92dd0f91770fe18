/*
 * Tests the script runner and the option parser without starting the app. A fake session takes the
 * app's place: the runner parses a line, calls the session, and takes an empty string as success
 * and other text as the error. The tests compare the recorded calls with what the runner writes to
 * its streams or its reply, both when it stops at the first bad line and when it answers every
 * line. The options test feeds argument lists straight to ParseOptions.
 */
#include "app/Options.h"
#include "app/Script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Records the calls a script makes.
class FakeSession : public app::ScriptSession {
public:
    std::vector<std::string> calls;
    std::string Frames(int n) override { return Note("frames " + std::to_string(n)); }
    std::string Wait(double s) override { return Note("wait " + std::to_string(s)); }
    // A refused tap returns its message before Note runs, so it leaves no trace in calls.
    std::string Tap(const std::string& path) override {
        return path == "Missing" ? "no object at \"Missing\"" : Note("tap " + path);
    }
    std::string TapAt(float x, float y) override {
        return Note("tap-at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    std::string Drag(float, float, float, float, double) override { return Note("drag"); }
    std::string SetPaused(bool paused) override { return Note(paused ? "pause" : "resume"); }
    std::string Shot(const std::string& file) override { return Note("shot " + file); }
    // Not recorded in calls, so a dump shows up only in the runner's answer.
    engine::Json Dump() override { return {{"frame", 7}}; }
    std::string Seed(uint64_t seed) override { return Note("seed " + std::to_string(seed)); }
    std::string Clock(int64_t ms) override { return Note("clock " + std::to_string(ms)); }

private:
    // Returning the empty string is what tells the runner that the command succeeded.
    std::string Note(std::string call) {
        calls.push_back(std::move(call));
        return "";
    }
};

TEST(ScriptTest, RunsCommandsInOrderAndStopsAtTheFirstBadLineNamingIt) {
    FakeSession session;
    app::ScriptRunner runner(session);
    std::istringstream in(
        "# a comment\n"
        "frames 3\n"
        "\n"
        "tap GameRoot/GUI/Button Name   # trailing comment\n"
        "tap-at 360 640\n"
        "seed 42\n"
        "clock 1773576000000\n"
        "pause\n"
        "tap Missing\n"
        "frames 1\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runner.Run(in, out, err, false), 1);
    // Neither the failed tap nor the frames 1 after it is here: nothing runs past the bad line.
    EXPECT_EQ(session.calls,
              (std::vector<std::string>{"frames 3", "tap GameRoot/GUI/Button Name", "tap-at 360,640",
                                        "seed 42", "clock 1773576000000", "pause"}));
    EXPECT_EQ(err.str(), "script line 9 (tap Missing): no object at \"Missing\"\n");
}

TEST(ScriptTest, ADriverGetsOneAnswerForEveryLineAndABadLineDoesNotStopIt) {
    FakeSession session;
    app::ScriptRunner runner(session);
    std::istringstream in("frames 2\n# a note\n\ndump -\nbogus 1\nframes 1\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runner.Run(in, out, err, true), 0);
    EXPECT_EQ(out.str(),
              "{\"ok\":true,\"line\":1,\"command\":\"frames\"}\n"
              "{\"ok\":true,\"line\":2,\"command\":\"\"}\n"
              "{\"ok\":true,\"line\":3,\"command\":\"\"}\n"
              "{\"ok\":true,\"line\":4,\"command\":\"dump\",\"dump\":{\"frame\":7}}\n"
              "{\"ok\":false,\"line\":5,\"command\":\"bogus\",\"error\":\"unknown command \\\"bogus\\\"\"}\n"
              "{\"ok\":true,\"line\":6,\"command\":\"frames\"}\n");
    EXPECT_EQ(session.calls, (std::vector<std::string>{"frames 2", "frames 1"}));
    EXPECT_TRUE(err.str().empty());
}

TEST(ScriptTest, RefusesMalformedArguments) {
    FakeSession session;
    app::ScriptRunner runner(session);
    // Missing, surplus, negative, fractional and non-numeric arguments. The nan is listed because
    // it can parse as a double and yet is no usable wait.
    for (const std::string text : {"wait", "wait -1", "wait soon", "frames 1.5", "tap", "tap-at 1",
                                   "drag 1 2 3 4", "seed x", "clock", "shot", "pause now", "wait nan"}) {
        engine::Json reply;
        EXPECT_FALSE(runner.Execute(*app::ParseScriptLine(text, 1), reply)) << text;
        EXPECT_EQ(reply["ok"], false) << text;
    }
    // Arguments are checked before the session is called, so a refused line has no effect on it.
    EXPECT_TRUE(session.calls.empty());
    engine::Json reply;
    EXPECT_TRUE(runner.Execute(*app::ParseScriptLine("quit", 1), reply));
    EXPECT_TRUE(runner.QuitRequested());
}

TEST(OptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
    const char* argv[] = {
        "pimgames",     "--data-dir",  "/tmp/x",        "--entrance", "Slot",     "--seed", "9",
        "--screenshot", "a.png",       "--script",      "-",          "--window", "--size", "720x1560",
        "--renderer",   "accelerated", "--until-shown", "Load"};
    std::string error;
    // The count is written by hand and must match the array: 18 entries here and 4 in timed below.
    auto options = app::ParseOptions(18, argv, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->entrance, "Slot");
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->seed, 9u);
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_EQ(options->script, "-");
    EXPECT_TRUE(options->window);
    EXPECT_EQ(options->width, 720);
    EXPECT_EQ(options->height, 1560);
    EXPECT_EQ(options->renderer, app::Options::Renderer::Accelerated);
    EXPECT_EQ(options->untilShown, "Load");

    const char* timed[] = {"pimgames", "--headless", "--seconds", "2.5"};
    options = app::ParseOptions(4, timed, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->seconds, 2.5);
    EXPECT_EQ(options->renderer, app::Options::Renderer::Software) << "software drawing unless asked";

    // A window is accepted above beside a script read from "-" but refused here on its own, and a
    // size is refused when a side is 0 or 99999.
    const std::vector<std::vector<const char*>> bad = {
        {"pimgames", "--seed"},
        {"pimgames", "--seed", "-1"},
        {"pimgames", "--seconds", "later"},
        {"pimgames", "--fast"},
        {"pimgames", "--size", "720"},
        {"pimgames", "--size", "0x1280"},
        {"pimgames", "--size", "720x99999"},
        {"pimgames", "--renderer", "fast"},
        // A script sets its own length; a time limit beside it would be ignored or cut it short.
        {"pimgames", "--script", "play.txt", "--seconds", "1"},
        {"pimgames", "--window", "--headless", "--script", "play.txt"},
        {"pimgames", "--window"}};
    for (const auto& args : bad) {
        std::string why;
        EXPECT_FALSE(app::ParseOptions(static_cast<int>(args.size()), args.data(), why)) << args.back();
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
