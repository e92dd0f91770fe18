/*
 * Turns the command line into an Options value in one pass, then checks the combinations that can
 * be judged only once all options are known. Parsing stops at the first problem, returning nothing
 * with a message in error. A value is the argument after its option, so "--seed=5" is an unknown
 * option. When an option is repeated, the last value wins. An absent --seed, --seconds or --size
 * stays unset, so the caller can tell it from a given one.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// Screens smaller or larger than this are refused rather than drawn.
constexpr int MINIMUM_SIDE = 16;
constexpr int MAXIMUM_SIDE = 8192;

// Succeeds only if the whole text is one number that fits T: "12" gives 12, while "12px", "+12", "
// 12" and "" fail. After "12px" out already holds 12, so callers must go by the result and not by
// out.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WIDTHxHEIGHT" in pixels.
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x'; a second one, as in "10x20x30", stays in the height text and makes
    // it fail to parse.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) return false;
    // Negative numbers parse, since the sides are signed, and are refused here by the lower bound.
    // Both bounds are inclusive: 16x8192 passes and 15x8192 does not.
    return width >= MINIMUM_SIDE && height >= MINIMUM_SIDE && width <= MAXIMUM_SIDE && height <= MAXIMUM_SIDE;
}

}  // namespace

// The default sizes are typed in as text, so they must change together with the WINDOW_ and
// DESIGN_ constants in Runner.cpp.
std::string Usage() {
    return "Usage: pimgames [options]\n"
           "  --data-dir DIR         keep the saved state in DIR (default: the per-user data folder)\n"
           "  --entrance NAME        start with the entrance Puzzle, ScratchCard or Slot\n"
           "  --headless             run without a window, on a virtual clock as fast as it can\n"
           "  --window               play the --script in the window at real speed, to watch it\n"
           "  --seed N               seed the random generator, so a run can be reproduced\n"
           "  --seconds S            run S seconds, then quit (not with --script: a script ends itself)\n"
           "  --screenshot FILE      write a PNG of the last frame when the run ends\n"
           "  --script FILE          run the commands of FILE ('-': read them from standard input)\n"
           "  --size WIDTHxHEIGHT    the screen in pixels (the window, or the headless screen and its\n"
           "                         screenshots); default 450x800 for the window, 720x1280 headless\n"
           "  --renderer KIND        software (default) or accelerated drawing in the window\n"
           "  --until-shown VIEW     quit once the view VIEW (such as Load) has been shown\n"
           "  --java-host CLASSPATH  talk to the Java host class found on CLASSPATH, in a Java VM\n"
           "  --language NAME        the device's language (English, Chinese, Thai, ...); default: the "
           "locale's\n"
           "  --help                 show this text\n";
}

// Expects error to come in empty: the --seed, --seconds and --size branches write their own
// message only while it is empty, which keeps "needs a value" from being replaced.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken as it stands, which lets --script accept "-".
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still fails the whole
            // parse.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--data-dir" || arg == "--entrance" || arg == "--screenshot" || arg == "--script" ||
                   arg == "--until-shown" || arg == "--java-host" || arg == "--language") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // untilShown takes whatever the names above it do not match, so an option added to the
            // condition also needs its own case here or it would overwrite untilShown.
            std::string& target = arg == "--data-dir"     ? options.dataDir
                                  : arg == "--entrance"   ? options.entrance
                                  : arg == "--screenshot" ? options.screenshot
                                  : arg == "--script"     ? options.script
                                  : arg == "--java-host"  ? options.javaHost
                                  : arg == "--language"   ? options.language
                                                          : options.untilShown;
            target = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value(arg);
            uint64_t seed = 0;
            // The seed is unsigned, so "-1" is refused and not wrapped round to a huge number.
            if (!v || !ParseNumber(*v, seed)) {
                if (error.empty()) error = "--seed takes a whole number";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--seconds") {
            auto v = value(arg);
            double seconds = 0;
            // from_chars reads "inf" and "nan" as valid doubles, so the finite check is needed to
            // keep them out.
            if (!v || !ParseNumber(*v, seconds) || !std::isfinite(seconds) || seconds < 0) {
                if (error.empty()) error = "--seconds takes a number of seconds";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--size") {
            auto v = value(arg);
            int width = 0;
            int height = 0;
            if (!v || !ParseSize(*v, width, height)) {
                if (error.empty())
                    error = "--size takes WIDTHxHEIGHT in pixels, each from " + std::to_string(MINIMUM_SIDE) +
                            " to " + std::to_string(MAXIMUM_SIDE);
                return std::nullopt;
            }
            options.width = width;
            options.height = height;
        } else if (arg == "--renderer") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (*v == "software") options.renderer = Options::Renderer::Software;
            else if (*v == "accelerated") options.renderer = Options::Renderer::Accelerated;
            else {
                error = "--renderer takes software or accelerated";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Done after the loop so that the order of the options does not matter. This asks whether
    // --seconds was given, not what it holds, so "--seconds 0" with a script is refused too.
    if (options.seconds && !options.script.empty()) {
        error = "--seconds cannot be combined with --script: a script runs as long as its commands";
        return std::nullopt;
    }
    if (options.window && options.headless) {
        error = "--window and --headless exclude each other";
        return std::nullopt;
    }
    // Comes after the --headless check, so "--window --headless" without a script reports the
    // exclusion first.
    if (options.window && options.script.empty()) {
        error = "--window plays a --script in the window; without a script the runner opens one anyway";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
