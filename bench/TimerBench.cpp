/*
 * Times one tick of the timer and schedule managers, empty or holding 1,000 entries. The managers
 * and the main loop are process-wide, so each benchmark resets them first and then adds its own
 * load. In the two timer benchmarks AllocationCount is read just before the timed loop, which
 * keeps set-up out of the figure.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/timers/TimerManager.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using pim_bench::AllocationCount;

// Must come before a benchmark adds anything, or it would also time what the one before it left
// behind.
void Fresh() {
    engine::Services::ResetAll();
    engine::MainLoop::Instance().Reset();
}

void TimerManagerEmptyPass(benchmark::State& state) {
    Fresh();
    auto& timers = Pim::TimerManager::Instance();
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        timers.DoFixUpdate();
        timers.DoUpdate();
    }
    // The total is divided by the iterations: 500 allocations over 250 passes show as 2.
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(TimerManagerEmptyPass);

void TimerManagerPass1000(benchmark::State& state) {
    Fresh();
    auto& timers = Pim::TimerManager::Instance();
    int calls = 0;
    for (int i = 0; i < 1000; ++i) timers.CallActionDelay([&calls] { ++calls; }, 0, 0, 0);
    timers.DoFixUpdate();  // first pass sizes the scratch lists
    const std::size_t before = AllocationCount();
    for (auto _ : state) timers.DoFixUpdate();
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(TimerManagerPass1000);

void ScheduleManagerFrame1000(benchmark::State& state) {
    Fresh();
    engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
    int ticks = 0;
    for (int i = 0; i < 1000; ++i)
        Pim::ScheduleManager::AddTimer([&ticks](bool, float) { ++ticks; }, 0.001f, 0, -1, false);
    auto& loop = engine::MainLoop::Instance();
    // One untimed frame, so first-frame work stays out of the result.
    loop.Step(1.0 / 60);
    for (auto _ : state) loop.Step(1.0 / 60);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(ScheduleManagerFrame1000);

}  // namespace
