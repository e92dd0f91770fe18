#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/PixelImage.h"
#include "engine/ui/ScreenCapture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr int WIDTH = 450;
constexpr int HEIGHT = 800;

// Sets or clears environment variables for its lifetime.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    ~EnvironmentOverride() {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved;
};

// The window of a runner whose run ends once the loading view is shown has presented that one frame:
// the loading screen's art, not the empty screen of the frames before the view opened.
using FirstFrameTest = testing_support::ModuleTest;

TEST_F(FirstFrameTest, TheWindowAppearsWithTheLoadingArtAsItsFirstFrame) {
    const EnvironmentOverride env({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    testing_support::TempDir dir;
    app::Options options;
    options.dataDir = (dir.Path() / "data").string();
    options.entrance = "ScratchCard";
    options.untilShown = "Load";
    app::Runner runner(options);
    ASSERT_EQ(runner.Run(), 0);
    EXPECT_EQ(runner.FramesPresented(), 1);
    const auto& commands = runner.Presented().Commands();
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const engine::DrawCommand& command) {
        return command.texture.ends_with("Atlas/Load.png");
    })) << "the loading view's atlas is drawn";
}

// A program started with its output in a file and the environment changed as given; ended when the
// object goes.
class Process {
public:
    Process(const std::vector<std::string>& args,
            const std::map<std::string, std::optional<std::string>>& env, const fs::path& output) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            if (!env.contains(text.substr(0, text.find('=')))) environment.push_back(text);
        }
        for (const auto& [name, value] : env)
            if (value) environment.push_back(name + "=" + *value);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { Stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return pid > 0; }
    // Whether it has ended; its status is then in Status().
    bool Ended() {
        if (pid <= 0) return true;
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        pid = -1;
        return true;
    }
    // Waits for the end for at most the given time; false if it still runs.
    bool WaitFor(std::chrono::milliseconds timeout) {
        const auto until = SteadyClock::now() + timeout;
        while (!Ended()) {
            if (SteadyClock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // Asks it to end, and ends it if it does not within a few seconds.
    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        if (WaitFor(std::chrono::seconds(5))) return;
        kill(pid, SIGKILL);
        WaitFor(std::chrono::seconds(5));
    }
    int Status() const { return status; }

private:
    pid_t pid = -1;
    int status = 0;
};

// A virtual X server on a display number of its own choosing.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& log) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        // Only the writing end goes to the server.
        fcntl(fds[1], F_SETFD, 0);
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                                "1024x1024x24", "-nolisten", "tcp"},
                       std::map<std::string, std::optional<std::string>>{}, log);
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        const auto until = SteadyClock::now() + std::chrono::seconds(15);
        while (server->Started() && SteadyClock::now() < until && number.find('\n') == std::string::npos) {
            if (poll(&ready, 1, 100) <= 0) continue;
            char buffer[16];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            number.append(buffer, static_cast<size_t>(got));
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos) name = ":" + number.substr(0, number.find('\n'));
    }

    // ":N", or empty when the server did not start.
    const std::string& Name() const { return name; }

private:
    std::optional<Process> server;
    std::string name;
};

// Whether a program is on the PATH.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// An X window dump (xwd's format) of 32-bit pixels, as 0xAARRGGBB; nothing for anything else.
std::optional<engine::PixelImage> ReadWindowDump(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t HEADER_WORDS = 25;
    if (data.size() < HEADER_WORDS * 4) return std::nullopt;
    std::array<uint32_t, HEADER_WORDS> header{};
    for (size_t i = 0; i < HEADER_WORDS; ++i)
        for (size_t b = 0; b < 4; ++b)
            header[i] = (header[i] << 8) | static_cast<unsigned char>(data[i * 4 + b]);
    // Words of the header: its size, the picture's size, the pixels' layout, the colour map's size.
    constexpr size_t HEADER_SIZE = 0, WIDTH_WORD = 4, HEIGHT_WORD = 5, PIXEL_BYTE_ORDER = 7,
                     BITS_PER_PIXEL = 11, BYTES_PER_LINE = 12, RED_MASK = 14, GREEN_MASK = 15, BLUE_MASK = 16,
                     COLOURS = 19;
    if (header[BITS_PER_PIXEL] != 32 || header[RED_MASK] != 0xff0000 || header[GREEN_MASK] != 0xff00 ||
        header[BLUE_MASK] != 0xff)
        return std::nullopt;
    const size_t width = header[WIDTH_WORD];
    const size_t height = header[HEIGHT_WORD];
    const size_t stride = header[BYTES_PER_LINE];
    const size_t start = header[HEADER_SIZE] + size_t{header[COLOURS]} * 12;
    if (stride < width * 4 || data.size() < start + stride * height) return std::nullopt;
    engine::PixelImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.reserve(width * height);
    const bool mostFirst = header[PIXEL_BYTE_ORDER] != 0;
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            const size_t at = start + y * stride + x * 4;
            uint32_t pixel = 0;
            for (size_t b = 0; b < 4; ++b) {
                const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(data[at + b]));
                pixel |= mostFirst ? byte << (8 * (3 - b)) : byte << (8 * b);
            }
            image.pixels.push_back(0xff000000u | (pixel & 0xffffffu));
        }
    }
    return image;
}

size_t CountColours(const engine::PixelImage& image) {
    return std::set<uint32_t>(image.pixels.begin(), image.pixels.end()).size();
}

// The share of square blocks whose mean colour is nearly the same in both pictures: small moving
// things (a particle, a blinking light) leave most blocks alike, a different screen leaves few.
double BlocksAlike(const engine::PixelImage& a, const engine::PixelImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 0;
    constexpr int BLOCK = 25;
    constexpr long TOLERANCE = 20;
    int alike = 0;
    int blocks = 0;
    for (int by = 0; by + BLOCK <= a.height; by += BLOCK) {
        for (int bx = 0; bx + BLOCK <= a.width; bx += BLOCK) {
            std::array<long, 3> sumA{};
            std::array<long, 3> sumB{};
            for (int y = by; y < by + BLOCK; ++y) {
                for (int x = bx; x < bx + BLOCK; ++x) {
                    const size_t i =
                        static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x);
                    for (size_t c = 0; c < 3; ++c) {
                        sumA[c] += (a.pixels[i] >> (16 - 8 * c)) & 0xff;
                        sumB[c] += (b.pixels[i] >> (16 - 8 * c)) & 0xff;
                    }
                }
            }
            bool near = true;
            for (size_t c = 0; c < 3; ++c)
                near = near && std::abs(sumA[c] - sumB[c]) <= TOLERANCE * BLOCK * BLOCK;
            alike += near ? 1 : 0;
            ++blocks;
        }
    }
    return blocks ? static_cast<double>(alike) / blocks : 0;
}

// The real runner in a window on a virtual X server, left alone: its window must come to show the
// entrance as the headless runner draws it, without a click or a resize to wake it.
class XWindowTest : public testing_support::ModuleTest, public testing::WithParamInterface<const char*> {
protected:
    // The entrance drawn by the headless runner after some seconds of play, at the window's size.
    engine::PixelImage Reference() {
        app::Options options;
        options.headless = true;
        options.entrance = GetParam();
        options.seed = 1;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.seconds = 4;
        options.dataDir = (dir.Path() / "reference").string();
        app::Runner runner(options);
        EXPECT_EQ(runner.Run(), 0);
        const auto texture = engine::ScreenCapture::Capture();
        engine::PixelImage image;
        image.width = texture->Width();
        image.height = texture->Height();
        image.pixels.assign(texture->Pixels(),
                            texture->Pixels() + static_cast<ptrdiff_t>(image.width) * image.height);
        return image;
    }

    testing_support::TempDir dir;
};

TEST_P(XWindowTest, WithoutInputTheWindowComesToShowTheEntrance) {
    if (!OnPath("Xvfb") || !OnPath("xwd"))
        GTEST_SKIP() << "needs Xvfb and xwd (Debian's xvfb and x11-apps, which ./dev test installs)";
    const engine::PixelImage reference = Reference();
    ASSERT_GT(CountColours(reference), 1000u) << "the headless runner draws the entrance";

    const VirtualDisplay display(dir.Path() / "xvfb.log");
    ASSERT_FALSE(display.Name().empty()) << "the virtual X server did not start";
    const std::map<std::string, std::optional<std::string>> env = {{"DISPLAY", display.Name()},
                                                                   {"SDL_AUDIODRIVER", "dummy"},
                                                                   {"SDL_VIDEODRIVER", std::nullopt},
                                                                   {"WAYLAND_DISPLAY", std::nullopt}};
    const fs::path runnerLog = dir.Path() / "runner.log";
    Process runner({PIM_RUNNER, "--entrance", GetParam(), "--seed", "1", "--size", "450x800", "--seconds",
                    "60", "--data-dir", (dir.Path() / "data").string()},
                   env, runnerLog);
    ASSERT_TRUE(runner.Started());

    const fs::path dump = dir.Path() / "window.xwd";
    double alike = 0;
    size_t colours = 0;
    const auto until = SteadyClock::now() + std::chrono::seconds(20);
    while (alike < 0.9 && SteadyClock::now() < until && !runner.Ended()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        fs::remove(dump);
        Process xwd({"xwd", "-silent", "-name", "Pim Games", "-out", dump.string()}, env,
                    dir.Path() / "xwd.log");
        if (!xwd.WaitFor(std::chrono::seconds(10)) || !WIFEXITED(xwd.Status()) ||
            WEXITSTATUS(xwd.Status()) != 0)
            continue;  // the window is not on the screen yet
        const auto window = ReadWindowDump(dump);
        if (!window) continue;
        alike = BlocksAlike(*window, reference);
        colours = CountColours(*window);
    }
    std::ifstream logFile(runnerLog);
    const std::string output((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_GE(alike, 0.9) << "the window showed " << colours << " colours, and " << alike * 100
                          << " % of it looked like the entrance\n"
                          << output;
    ASSERT_FALSE(runner.Ended()) << "the runner ended early\n" << output;
    runner.Stop();
    EXPECT_TRUE(WIFEXITED(runner.Status()) && WEXITSTATUS(runner.Status()) == 0) << "a clean end on SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(Entrances, XWindowTest, testing::Values("Puzzle", "ScratchCard", "Slot"));

}  // namespace
