#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The runner's command line. Tests and QA tools depend on these option names.
struct Options {
    std::string dataDir;
    std::string entrance;
    bool headless = false;
    std::optional<uint64_t> seed;
    std::optional<double> seconds;
    std::string screenshot;
    std::string script;  // a file, or "-" for standard input
    bool help = false;
};

// The options of argv, or nothing with a message in error.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
std::string Usage();

}  // namespace app
