/*
 * Measures how long the event manager takes to deliver one event without a payload to many
 * listeners, each registered with its owner.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"

namespace {

struct Listener : engine::Object {
    long long calls = 0;
};

// One send reaching 100 listeners owned by live engine objects, the usual case of views and widgets.
void BM_SendEventTo100Listeners(benchmark::State& state) {
    engine::Services::ResetAll();
    constexpr auto EVENT = Pim::EventID::EVENT_LEVEL_COMPLETE;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 100; ++i) {
        auto& listener = listeners.emplace_back(std::make_unique<Listener>());
        Pim::EventManager::addEventListener(
            EVENT, [target = listener.get()](const std::any&) { ++target->calls; }, listener.get());
    }
    for (auto _ : state) {
        Pim::EventManager::sendEvent(EVENT);
        benchmark::ClobberMemory();
    }
    // Reading a count after the loop keeps the listeners' work observable to the optimiser.
    benchmark::DoNotOptimize(listeners.front()->calls);
    // One send counts as 100 items, so the reported rate is listener calls per second.
    state.SetItemsProcessed(state.iterations() * 100);
    // Runs while the listeners still live, as their vector is destroyed only when the function
    // returns.
    engine::Services::ResetAll();
}
BENCHMARK(BM_SendEventTo100Listeners);

}  // namespace
