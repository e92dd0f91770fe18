#include "bench/PaintWatch.h"
#include "bench/RunnerProcess.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pim_bench::Activity;
using pim_bench::MeasureActivity;
using pim_bench::PaintWatch;
using pim_bench::RunnerUsage;
using pim_bench::RunRunner;
using pim_bench::Scratch;
using pim_bench::SpawnRunner;

// Runs the runner to its end once per iteration, each time with a fresh data folder, and reports
// the child's CPU time and the largest peak memory of the runs.
void TimeRuns(benchmark::State& state, std::vector<std::string> args) {
    Scratch scratch;
    long peakKb = 0;
    double cpuSeconds = 0;
    int run = 0;
    args.insert(args.begin(), "pimgames");
    args.push_back("--data-dir");
    args.push_back("");
    for (auto _ : state) {
        args.back() = (scratch.Path() / ("data" + std::to_string(run++))).string();
        const RunnerUsage usage = RunRunner(args);
        if (!usage.succeeded) {
            state.SkipWithError("the runner failed");
            break;
        }
        peakKb = std::max(peakKb, usage.peakRssKb);
        cpuSeconds += usage.cpuSeconds;
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["child_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("needs a display: run under a (virtual) X server, such as xvfb-run");
    return false;
}

// Headless, from the start of the process to a frame that shows the loading screen, written as a PNG.
void LaunchToLoadingScreenHeadless(benchmark::State& state) {
    Scratch shot;
    TimeRuns(state,
             {"--headless", "--until-shown", "Load", "--screenshot", (shot.Path() / "load.png").string()});
}
BENCHMARK(LaunchToLoadingScreenHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// For comparison: the runner's first frame, which shows nothing yet.
void LaunchToBlankFrameHeadless(benchmark::State& state) {
    Scratch shot;
    TimeRuns(state, {"--headless", "--seconds", "0", "--screenshot", (shot.Path() / "blank.png").string()});
}
BENCHMARK(LaunchToBlankFrameHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// In a window, from the start of the process until the loading screen has been presented.
void LaunchToLoadingScreenInWindow(benchmark::State& state, const char* renderer) {
    if (!HasDisplay(state)) return;
    TimeRuns(state, {"--until-shown", "Load", "--renderer", renderer});
}
BENCHMARK_CAPTURE(LaunchToLoadingScreenInWindow, software, "software")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToLoadingScreenInWindow, accelerated, "accelerated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// Debian's sgt-puzzles: its same-game opens a window with a board of coloured tiles at once.
constexpr const char* PEER = "/usr/games/sgt-samegame";
// The peer's board is drawn once this share of its window is saturated colour (an empty or grey
// window has none; the drawn board about half).
constexpr double PEER_PAINTED_SHARE = 0.2;
constexpr std::chrono::seconds LONGEST_START{10};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Sets an environment variable for the children started while it lives, then restores it.
class ChildEnvironment {
public:
    ChildEnvironment(const char* variable, const char* value) : name(variable) {
        if (!value) return;
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
        set = true;
    }
    ~ChildEnvironment() {
        if (!set) return;
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
    bool set = false;
};

// The peer from its start until its board is painted, in seconds; nothing when it did not paint.
std::optional<double> PeerToBoardPainted() {
    PaintWatch watch;
    if (!watch.Valid()) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(PEER, PEER, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return std::nullopt;
    const std::optional<double> seconds = watch.SecondsUntilPainted(start, LONGEST_START, PEER_PAINTED_SHARE);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return seconds;
}

// One run of the runner with --until-shown, timed from its start until it writes that the view was
// shown (the frame presented), so that the runner's exit is not counted.
struct ShownRun {
    std::optional<double> seconds;
    bool succeeded = false;
    long peakRssKb = 0;
};

ShownRun RunUntilShown(const std::vector<std::string>& args, const fs::path& scratch) {
    ShownRun result;
    const fs::path fifo = scratch / "output";
    fs::remove(fifo);
    if (mkfifo(fifo.c_str(), 0600) != 0) return result;
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader < 0) return result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = SpawnRunner(args, fifo);
    std::string output = "\n";
    bool writerSeen = false;
    for (;;) {
        pollfd watched{reader, POLLIN, 0};
        if (poll(&watched, 1, 100) < 0) break;
        char buffer[4096];
        const ssize_t got = read(reader, buffer, sizeof buffer);
        if (got > 0) {
            writerSeen = true;
            output.append(buffer, static_cast<size_t>(got));
            if (!result.seconds && output.find("\nshown ") != std::string::npos)
                result.seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (output.size() > 1 << 16) output.erase(0, output.size() - 64);
            continue;
        }
        // End of output once the runner has opened and closed its end; before that, wait for it.
        if (got == 0 && writerSeen) break;
        if (got == 0 && waitpid(child, nullptr, WNOHANG) == child) {
            close(reader);
            return result;
        }
    }
    close(reader);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return result;
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakRssKb = usage.ru_maxrss;
    return result;
}

// In a window with the software renderer: from the start of the process until the entrance's game
// view has been presented (the runner says so as it happens), taking turns with the peer from its
// start to its board painted.
// silent runs the sound through SDL's dummy driver, to show the start without opening a device.
void LaunchToGameViewInWindowBesidePeer(benchmark::State& state, const char* entrance, const char* view,
                                        bool silent) {
    if (!HasDisplay(state)) return;
    if (access(PEER, X_OK) != 0) {
        state.SkipWithError("needs Debian's sgt-puzzles (sgt-samegame) for the comparison");
        return;
    }
    Scratch scratch;
    std::vector<double> ours;
    std::vector<double> peer;
    std::vector<double> ratios;
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        const std::string data = (scratch.Path() / ("data" + std::to_string(run++))).string();
        ShownRun usage;
        {
            const ChildEnvironment audio("SDL_AUDIODRIVER", silent ? "dummy" : nullptr);
            usage = RunUntilShown({"pimgames", "--entrance", entrance, "--until-shown", view, "--renderer",
                                   "software", "--data-dir", data},
                                  scratch.Path());
        }
        // On a loaded machine the peer's first mapped window is now and then not its board: a
        // run whose board was not seen is taken again, twice at most.
        std::optional<double> theirs;
        for (int attempt = 0; attempt < 3 && !theirs; ++attempt) theirs = PeerToBoardPainted();
        if (!usage.succeeded || !usage.seconds || !theirs) {
            state.SkipWithError(!theirs ? "the peer's board was not seen painted" : "the runner failed");
            break;
        }
        const double seconds = *usage.seconds;
        state.SetIterationTime(seconds);
        peakKb = std::max(peakKb, usage.peakRssKb);
        ours.push_back(seconds * 1000);
        peer.push_back(*theirs * 1000);
        ratios.push_back(seconds / *theirs);
    }
    state.counters["ours_median_ms"] = Median(ours);
    state.counters["peer_median_ms"] = Median(peer);
    state.counters["ratio_median"] = Median(ratios);
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, Puzzle, "Puzzle", "ClickGamePlay", false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, ScratchCard, "ScratchCard", "PimScratchCardView", false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, Slot, "Slot", "PimSlotView", false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, Puzzle_silent, "Puzzle", "ClickGamePlay", true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, ScratchCard_silent, "ScratchCard", "PimScratchCardView",
                  true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(LaunchToGameViewInWindowBesidePeer, Slot_silent, "Slot", "PimSlotView", true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// The window at rest on the loading screen: wakeups and CPU time over ten seconds, after two
// seconds for the start and the loading to finish.
void IdleWindow(benchmark::State& state, const char* renderer) {
    if (!HasDisplay(state)) return;
    Scratch scratch;
    double switches = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const pid_t child = SpawnRunner({"pimgames", "--seconds", "13", "--renderer", renderer, "--data-dir",
                                         (scratch.Path() / "data").string()});
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const Activity before = MeasureActivity(child);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Activity after = MeasureActivity(child);
        int status = 0;
        waitpid(child, &status, 0);
        switches += static_cast<double>(after.switches - before.switches);
        cpuMs += (after.cpuSeconds - before.cpuSeconds) * 1000.0;
    }
    state.counters["wakeups_in_10s"] = benchmark::Counter(switches, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms_in_10s"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(IdleWindow, software, "software")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
