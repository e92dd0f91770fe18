#pragma once

#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Json.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The node of a dump's tree at a path of names ("GameRoot/GUI/..."), or nullptr.
inline const engine::Json* TreeNode(const engine::Json& tree, const std::string& path) {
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

// The host calls of a dump as "Name arg0 arg1 ...", text arguments as they are and the others as
// JSON text.
inline std::vector<std::string> HostCalls(const engine::Json& dump) {
    std::vector<std::string> calls;
    for (const auto& call : dump["host"]) {
        std::string line = call["call"].get<std::string>();
        for (const auto& argument : call["args"])
            line += " " + (argument.is_string() ? argument.get<std::string>() : engine::DumpJson(argument));
        calls.push_back(line);
    }
    return calls;
}

// The index of the first call from `from` on that starts with prefix; calls.size() when none does.
inline size_t FindCall(const std::vector<std::string>& calls, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0) return i;
    return calls.size();
}

// Plays scripts headless in a temporary folder, whose dumps the test then reads by name.
class ScriptPlayTest : public testing_support::ModuleTest {
protected:
    int Play(const std::string& script) { return RunScriptCapturing(script, dir.Path(), errors); }
    engine::Json ReadDump(const std::string& name) const { return ReadJsonFile(dir.Path() / name); }
    // The script line that writes the dump name.
    std::string Dump(const std::string& name) const { return "dump " + (dir.Path() / name).string() + "\n"; }

    testing_support::TempDir dir;
    std::string errors;
};

}  // namespace runner_test
