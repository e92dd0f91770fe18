#pragma once

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace runner_test {

// Runs the runner with its data folder under dir, keeping what it wrote to standard error.
inline int RunCapturing(app::Options options, const std::filesystem::path& dir, std::string& errors) {
    options.dataDir = (dir / "data").string();
    app::Runner runner(options);
    testing::internal::CaptureStderr();
    const int code = runner.Run();
    errors = testing::internal::GetCapturedStderr();
    return code;
}

// Writes a script under dir and plays it headless, seeded with 1.
inline int RunScriptCapturing(const std::string& text, const std::filesystem::path& dir,
                              std::string& errors) {
    const auto script = dir / "play.txt";
    std::ofstream(script) << text;
    app::Options options;
    options.headless = true;
    options.script = script.string();
    options.seed = 1;
    return RunCapturing(options, dir, errors);
}

// A dump written by a script; null when it is missing or not JSON.
inline engine::Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str()).value_or(engine::Json());
}

}  // namespace runner_test
