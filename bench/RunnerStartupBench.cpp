#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Starts the runner headless until its first frame is drawn into a PNG, and reports its peak memory.
void RunnerToFirstDrawnFrame(benchmark::State& state) {
    const auto scratch = std::filesystem::temp_directory_path() / ("pim-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const std::string shot = (scratch / "first.png").string();
    const std::string data = (scratch / "data").string();
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            execl(PIM_RUNNER_PATH, "pimgames", "--headless", "--seconds", "0", "--data-dir", data.c_str(),
                  "--screenshot", shot.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the runner failed");
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKb) / 1024.0;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(RunnerToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
