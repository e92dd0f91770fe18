#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using pim_bench::AllocationCount;

// One raise heard by eight listeners, each tied to an owner of its own, as a button heard by the
// views that listen to it.
void SignalRaise8Owned(benchmark::State& state) {
    std::vector<std::unique_ptr<engine::Object>> owners;
    engine::Signal<> signal;
    int heard = 0;
    for (int i = 0; i < 8; ++i) {
        owners.push_back(std::make_unique<engine::Object>());
        signal.Add([&heard] { ++heard; }, owners.back().get());
    }
    const std::size_t before = AllocationCount();
    for (auto _ : state) signal.Raise();
    benchmark::DoNotOptimize(heard);
    state.counters["allocs/raise"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(SignalRaise8Owned);

}  // namespace
