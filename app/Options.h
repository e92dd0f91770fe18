#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The runner's command line. Tests and QA tools depend on these option names.
struct Options {
    // How the window draws: SDL's software renderer onto the window surface (small and quick to
    // start), or the accelerated one (a GL driver).
    enum class Renderer { Software, Accelerated };

    std::string dataDir;
    std::string entrance;
    bool headless = false;
    // With a script: play it in the window at real speed instead of headless on the virtual clock.
    bool window = false;
    std::optional<uint64_t> seed;
    std::optional<double> seconds;
    std::string screenshot;
    std::string script;  // a file, or "-" for standard input
    // The screen in pixels: the window's size, or the headless screen's (and so the screenshots').
    std::optional<int> width;
    std::optional<int> height;
    Renderer renderer = Renderer::Software;
    // Ends the run once this view has been shown (drawn, in a window).
    std::string untilShown;
    // A class path with the host's helper class: the module then talks to it through a Java VM
    // started in-process instead of the local stand-in.
    std::string javaHost;
    // The device's language as the engine names it ("English", "Chinese", ...), instead of the locale's.
    std::string language;
    bool help = false;
};

// The options of argv, or nothing with a message in error.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
std::string Usage();

}  // namespace app
