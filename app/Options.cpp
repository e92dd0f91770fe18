#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "Usage: pimgames [options]\n"
           "  --data-dir DIR       keep the saved state in DIR (default: the per-user data folder)\n"
           "  --entrance NAME      start with the entrance Puzzle, ScratchCard or Slot\n"
           "  --headless           run without a window (scripts are headless unless told otherwise)\n"
           "  --seed N             seed the random generator, so a run can be reproduced\n"
           "  --seconds S          run S seconds, then quit\n"
           "  --screenshot FILE    write a PNG of the last frame when the run ends\n"
           "  --script FILE        run the commands of FILE ('-': read them from standard input)\n"
           "  --help               show this text\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir" || arg == "--entrance" || arg == "--screenshot" || arg == "--script") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            std::string& target = arg == "--data-dir"     ? options.dataDir
                                  : arg == "--entrance"   ? options.entrance
                                  : arg == "--screenshot" ? options.screenshot
                                                          : options.script;
            target = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value(arg);
            uint64_t seed = 0;
            if (!v || !ParseNumber(*v, seed)) {
                if (error.empty()) error = "--seed takes a whole number";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--seconds") {
            auto v = value(arg);
            double seconds = 0;
            if (!v || !ParseNumber(*v, seconds) || !std::isfinite(seconds) || seconds < 0) {
                if (error.empty()) error = "--seconds takes a number of seconds";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
