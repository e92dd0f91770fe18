/*
 * Times calls through the Android platform bridge into a Java virtual machine, and is compiled
 * only when PIM_BENCH_JAVA_HOST is defined.
 */
#include <benchmark/benchmark.h>

#ifdef PIM_BENCH_JAVA_HOST
#include "engine/core/Log.h"
#include "host/JavaVirtualMachine.h"
#include "host/PlatformAndroid.h"

#include <memory>

namespace {

// One bridge call that goes to Java and back: a float, and a string each way.
void JavaBridgeRoundTrip(benchmark::State& state, bool withText) {
    engine::Log::SetStderrEnabled(false);
    JavaVM* vm = Pim::JavaVirtualMachine::Start(PIM_BENCH_JAVA_HOST, {"-Xmx64m", "-XX:+UseSerialGC"});
    if (!vm) {
        state.SkipWithError("no Java VM");
        return;
    }
    // The machine is handed over before the bridge is used; its start lies outside the timed loop.
    Pim::PlatformAndroid::SetJavaVM(vm);
    Pim::PlatformAndroid bridge;
    for (auto _ : state) {
        if (withText) benchmark::DoNotOptimize(bridge.GetText("10043"));
        else benchmark::DoNotOptimize(bridge.GetCash());
    }
    engine::Log::SetStderrEnabled(true);
}
// Nine repetitions are run and only their summary, such as mean and median, is printed.
BENCHMARK_CAPTURE(JavaBridgeRoundTrip, getCash, false)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(JavaBridgeRoundTrip, getText, true)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
#endif
