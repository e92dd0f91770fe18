#pragma once

#include "app/Options.h"
#include "engine/core/Json.h"
#include "tests/app/ScriptRun.h"

#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace runner_test {

// Drives the runner's line-by-line script mode (`--script -`) from a test: every line the runner
// reads is asked of `next`, given the runner's answer to the line before (null before the first),
// so a test can look at a dump and decide what to do. Nothing (or the answer "quit") ends the run.
class ScriptDriver : private std::streambuf {
public:
    using Next = std::function<std::optional<std::string>(const engine::Json& lastAnswer)>;

    int Run(app::Options options, const std::filesystem::path& dir, Next choose, std::string& errors) {
        next = std::move(choose);
        options.headless = true;
        options.script = "-";
        std::streambuf* savedIn = std::cin.rdbuf(this);
        std::streambuf* savedOut = std::cout.rdbuf(answers.rdbuf());
        const int code = RunCapturing(std::move(options), dir, errors);
        std::cin.rdbuf(savedIn);
        std::cout.rdbuf(savedOut);
        return code;
    }

private:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const std::string written = answers.str();
        const size_t end = written.find_last_not_of('\n');
        engine::Json last;
        if (end != std::string::npos) {
            const size_t start = written.rfind('\n', end);
            const size_t from = start == std::string::npos ? 0 : start + 1;
            last = engine::ParseJson(written.substr(from, end + 1 - from)).value_or(engine::Json());
        }
        answers.str("");
        const std::optional<std::string> line = next ? next(last) : std::nullopt;
        if (!line) return traits_type::eof();
        pending = *line + "\n";
        setg(pending.data(), pending.data(), pending.data() + pending.size());
        return traits_type::to_int_type(*gptr());
    }

    Next next;
    std::stringstream answers;
    std::string pending;
};

}  // namespace runner_test
