#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/sdl/SdlAudioOutput.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The main loop's wakes, which the worker sends when the device is open (or found missing).
class Wakes {
public:
    Wakes() {
        engine::MainLoop::Instance().SetWakeHandler([this] {
            std::lock_guard guard(lock);
            ++count;
            woken.notify_all();
        });
    }
    ~Wakes() { engine::MainLoop::Instance().SetWakeHandler(nullptr); }
    Wakes(const Wakes&) = delete;
    Wakes& operator=(const Wakes&) = delete;

    void Wait() {
        std::unique_lock guard(lock);
        woken.wait(guard, [this] { return count > 0; });
        --count;
    }

private:
    std::mutex lock;
    std::condition_variable woken;
    int count = 0;
};

// The main thread's seconds, and the worker's (0 where none runs), of one cold start.
struct Cost {
    double mainSeconds = 0;
    double workerSeconds = 0;
};

// Runs measure in a child process of its own, so that every run meets the sound system as a launch
// of the runner does (SDL starts its audio only once in a process at full cost). The child's
// standard error, where the sound libraries complain of a missing card, is thrown away.
std::optional<Cost> InFreshProcess(const std::function<Cost()>& measure) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        engine::Log::SetStderrEnabled(false);
        const Cost cost = measure();
        const bool written = write(channel[1], &cost, sizeof cost) == static_cast<ssize_t>(sizeof cost);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Cost cost;
    const bool read =
        child > 0 && ::read(channel[0], &cost, sizeof cost) == static_cast<ssize_t>(sizeof cost);
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return cost;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a frame waited for when the device was opened on the main thread: SDL's audio start and
// the mixer's open or, on a machine without a sound device, their failure and SDL's shutdown of
// its audio, which waits for SDL's device watcher.
void SoundDeviceOpenedOnTheCaller(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<Cost> cost = InFreshProcess([] {
            const Clock::time_point started = Clock::now();
            std::string why;
            std::unique_ptr<engine::SdlAudioOutput> output = engine::SdlAudioOutput::Open(why);
            benchmark::DoNotOptimize(output.get());
            return Cost{SecondsSince(started), 0};
        });
        if (!cost) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(cost->mainSeconds);
    }
}
BENCHMARK(SoundDeviceOpenedOnTheCaller)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The main thread's part when the device opens on a worker: installing the output, and the frame
// that takes the device (or the silent output) over once the worker is done. worker_ms is how
// long the worker took, which no frame waits for.
void SoundDeviceOpenedOnAWorker(benchmark::State& state) {
    double workerSeconds = 0;
    for (auto _ : state) {
        const std::optional<Cost> cost = InFreshProcess([] {
            Wakes wakes;
            const Clock::time_point started = Clock::now();
            engine::SdlAudioOutput::Install();
            double mainSeconds = SecondsSince(started);
            wakes.Wait();
            const double workerDone = SecondsSince(started);
            const Clock::time_point frame = Clock::now();
            engine::MainLoop::Instance().Step(1.0 / 60.0);
            mainSeconds += SecondsSince(frame);
            return Cost{mainSeconds, workerDone};
        });
        if (!cost) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(cost->mainSeconds);
        workerSeconds += cost->workerSeconds;
    }
    state.counters["worker_ms"] =
        benchmark::Counter(workerSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SoundDeviceOpenedOnAWorker)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

}  // namespace
