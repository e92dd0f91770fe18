// Each entrance's game view at rest in the window (software renderer): wakeups (context switches
// of all the runner's threads) and CPU time over ten seconds once the view has settled. Run under
// a display, such as xvfb-run -a -s "-screen 0 1280x1024x24".
#include "bench/RunnerProcess.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using pim_bench::Activity;
using pim_bench::MeasureActivity;

// Seconds for the start, the loading and the view's opening to be over.
constexpr int SETTLE_SECONDS = 4;
constexpr int MEASURED_SECONDS = 10;

void IdleGameView(benchmark::State& state, const char* entrance, int measured) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display: run under a (virtual) X server, such as xvfb-run");
        return;
    }
    pim_bench::Scratch scratch;
    double switches = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const pid_t child = pim_bench::SpawnRunner(
            {"pimgames", "--entrance", entrance, "--seconds", std::to_string(SETTLE_SECONDS + measured + 2),
             "--renderer", "software", "--data-dir", (scratch.Path() / "data").string()});
        std::this_thread::sleep_for(std::chrono::seconds(SETTLE_SECONDS));
        const Activity before = MeasureActivity(child);
        std::this_thread::sleep_for(std::chrono::seconds(measured));
        const Activity after = MeasureActivity(child);
        int status = 0;
        waitpid(child, &status, 0);
        // Per ten seconds, whatever the span measured.
        const double per10s = 10.0 / measured;
        switches += static_cast<double>(after.switches - before.switches) * per10s;
        cpuMs += (after.cpuSeconds - before.cpuSeconds) * 1000.0 * per10s;
    }
    state.counters["wakeups_in_10s"] = benchmark::Counter(switches, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms_in_10s"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(IdleGameView, Puzzle, "Puzzle", MEASURED_SECONDS)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(IdleGameView, Slot, "Slot", MEASURED_SECONDS)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(IdleGameView, ScratchCard, "ScratchCard", MEASURED_SECONDS)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
// The puzzle over a span that holds one wave of the rabbit (every thirty seconds of play), so the
// figure includes the idle animation played at the frame rate; reported per ten seconds.
BENCHMARK_CAPTURE(IdleGameView, PuzzleWithMascotWave, "Puzzle", 30)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
