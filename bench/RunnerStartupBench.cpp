#include "bench/RunnerProcess.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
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

// Wakeups (context switches) and CPU time of all of one process's threads, from /proc.
struct Activity {
    long long switches = 0;
    double cpuSeconds = 0;
};

Activity Measure(pid_t pid) {
    Activity activity;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(0, colon);
            if (key == "voluntary_ctxt_switches" || key == "nonvoluntary_ctxt_switches")
                activity.switches += std::stoll(line.substr(colon + 1));
        }
        // The first field is the time spent on a CPU, in nanoseconds.
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpuNs = 0;
        if (schedstat >> onCpuNs) activity.cpuSeconds += static_cast<double>(onCpuNs) / 1e9;
    }
    return activity;
}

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
        const Activity before = Measure(child);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Activity after = Measure(child);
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
