// The slot machine under load: the busiest frame of a spin in the booted module (the reels turning,
// stopping, the win shown, the reward pop-up opening), and the reward lines of a spin as the rules
// work them out from a result.
#include "engine/core/MainLoop.h"
#include "frame/views/UIManager.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotView.h"
#include "minigames/slot/SlotRewards.h"

#include "bench/AllocationCounter.h"
#include "bench/BootedModule.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr double FRAME = pim_bench::BootedModule::FRAME;
// The slot view opens well within this much game time, and a spin with its presentation and its
// pop-up's opening ends well within the other.
constexpr double LONGEST_BOOT = 5;
constexpr double SPIN_SECONDS = 13;

// The module booted with the slot as its entrance, its view open.
class BootedSlot {
public:
    BootedSlot() : module(PIM_BENCH_ASSETS, SlotEntrance()) {
        if (!module.WaitForView(Pim::PimSlotView::VIEW_NAME, LONGEST_BOOT, 1)) return;
        view =
            dynamic_cast<Pim::PimSlotView*>(Pim::UIManager::Instance().GetView(Pim::PimSlotView::VIEW_NAME));
    }

    // Presses the spin as the button does; false when the view did not open or took no spin.
    bool Spin() const {
        if (!view) return false;
        view->OnClickSpin();
        return view->isSpining;
    }

private:
    static app::Options SlotEntrance() {
        app::Options options;
        options.entrance = "Slot";
        return options;
    }

    pim_bench::BootedModule module;
    Pim::PimSlotView* view = nullptr;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The frame of the first spin of seed 1 that costs the most: found once by timing every frame of
// the spin, then each iteration boots the module and spins anew, untimed, up to that frame and
// times it alone.
void SlotBusiestFrame(benchmark::State& state) {
    auto& loop = engine::MainLoop::Instance();
    const int frames = static_cast<int>(SPIN_SECONDS / FRAME);
    int busiest = 0;
    double longest = 0;
    double spinSeconds = 0;
    {
        const BootedSlot module;
        if (!module.Spin()) {
            state.SkipWithError("the slot view did not take the spin");
            return;
        }
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            loop.Step(FRAME);
            const double took = Seconds(std::chrono::steady_clock::now() - start);
            spinSeconds += took;
            if (took > longest) {
                longest = took;
                busiest = frame;
            }
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto module = std::make_unique<BootedSlot>();
        if (!module->Spin()) {
            state.SkipWithError("the slot view did not take the spin");
            break;
        }
        for (int frame = 0; frame < busiest; ++frame) loop.Step(FRAME);
        state.ResumeTiming();

        loop.Step(FRAME);

        state.PauseTiming();
        module.reset();
        state.ResumeTiming();
    }
    state.counters["busiest_frame"] = busiest;
    state.counters["spin_frames"] = frames;
    state.counters["spin_ms"] = spinSeconds * 1000.0;
}
BENCHMARK(SlotBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The reward lines of a spin as paid: the lines of a result, its sevens' doubling, and the sums per
// currency, over results drawn from the shipped table as the model draws them.
void SlotRewardLinesOfASpin(benchmark::State& state) {
    const BootedSlot module;
    Pim::PimSlotModel& model = Pim::PimSlotModel::Instance();
    const Pim::PimSlotConfig& table = Pim::PimSlotConfig::Instance();
    constexpr int RESULTS = 64;
    std::vector<std::vector<Pim::SlotEntry>> results;
    results.reserve(RESULTS);
    for (int i = 0; i < RESULTS; ++i) results.push_back(model.GetRandomResult());
    if (results.front().empty()) {
        state.SkipWithError("the shipped table draws no result");
        return;
    }
    size_t next = 0;
    size_t lines = 0;
    const size_t before = pim_bench::AllocationCount();
    for (auto _ : state) {
        const std::vector<Pim::SlotEntry>& result = results[next++ % results.size()];
        const Pim::SpecialRewardItem* combination = model.GetResultConfig(result);
        const Pim::SlotRewardMode mode =
            combination ? combination->RewardMode : Pim::SlotRewardMode::ORDINARY;
        const std::vector<Pim::SlotRewardLine> paid =
            Pim::SlotPaidRewards(Pim::SlotRewards(result, mode, combination, table), result, mode);
        const Pim::SlotRewardTotals totals = Pim::SumSlotRewards(paid);
        lines += paid.size();
        benchmark::DoNotOptimize(totals);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["lines/spin"] = static_cast<double>(lines) / iterations;
    state.counters["allocs/spin"] = static_cast<double>(pim_bench::AllocationCount() - before) / iterations;
}
BENCHMARK(SlotRewardLinesOfASpin)->Unit(benchmark::kMicrosecond);

}  // namespace
