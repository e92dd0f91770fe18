/*
 * Times whole main-loop frames over 1,000 scene objects: bare, with one tween each, and with one
 * sequence each. Each benchmark resets the engine, builds its load, steps one untimed frame and
 * then steps at a fixed 1/60 s. The bare frame is the baseline for the other two.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/tween/Tween.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using pim_bench::AllocationCount;

constexpr int TWEENS = 1000;

void Fresh() {
    engine::Services::ResetAll();
    engine::MainLoop::Instance().Reset();
}

std::vector<engine::SceneObject*> Objects() {
    std::vector<engine::SceneObject*> objects;
    objects.reserve(TWEENS);
    // The same number of objects in every benchmark is what makes the baseline comparable.
    for (int i = 0; i < TWEENS; ++i) objects.push_back(engine::SceneObject::Create("Tweened"));
    return objects;
}

// before must be read after the warm-up frame, so that set-up is not counted.
void Report(benchmark::State& state, std::size_t before) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}

// The frame without tweens, to subtract from the ones below.
void EmptyFrame1000Objects(benchmark::State& state) {
    Fresh();
    Objects();
    auto& loop = engine::MainLoop::Instance();
    loop.Step(1.0 / 60);
    for (auto _ : state) loop.Step(1.0 / 60);
}
BENCHMARK(EmptyFrame1000Objects);

// A whole main-loop frame with 1,000 endless tweens playing.
void TweenFrame1000(benchmark::State& state) {
    Fresh();
    // Endless loops keep the load constant, as no tween finishes during the timed frames.
    for (auto* object : Objects())
        engine::Tween::LocalMove(object, {100, 50, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo);
    auto& loop = engine::MainLoop::Instance();
    loop.Step(1.0 / 60);
    const std::size_t before = AllocationCount();
    for (auto _ : state) loop.Step(1.0 / 60);
    Report(state, before);
}
BENCHMARK(TweenFrame1000);

// A whole frame with 1,000 endless sequences of two moves, a scale and a callback each.
void SequenceFrame1000(benchmark::State& state) {
    Fresh();
    int calls = 0;
    // One loop lasts 1 s: a 0.5 s move with the scale beside it, the callback, then 0.5 s back to
    // x = 0. At 1/60 s a frame, each callback runs about once in 60 frames.
    for (auto* object : Objects())
        engine::Tween::Sequence()
            .Append(engine::Tween::LocalMoveX(object, 100, 0.5f))
            .Join(engine::Tween::Scale(object, 1.2f, 0.25f))
            .AppendCallback([&calls] { ++calls; })
            .Append(engine::Tween::LocalMoveX(object, 0, 0.5f))
            .SetLoops(-1);
    auto& loop = engine::MainLoop::Instance();
    loop.Step(1.0 / 60);
    const std::size_t before = AllocationCount();
    for (auto _ : state) loop.Step(1.0 / 60);
    Report(state, before);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(SequenceFrame1000);

}  // namespace
