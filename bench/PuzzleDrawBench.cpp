// The puzzle's busiest frames as the software renderer draws them at 720 × 1280: a one-colour
// 6 × 8 board (the largest blocks) cleared by one tap, with its lights, bursts and particles. Each
// is timed with every command drawn (full) and with the leading commands that did not change taken
// from the renderer's stored picture (reuse), on an offscreen target and on a window's surface.
#include "app/UiAccess.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/DrawList.h"

#include "bench/BootedPuzzle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pim_bench;

constexpr int WIDTH = 6;
constexpr int HEIGHT = 8;
constexpr int WIDTH_PX = 720;
constexpr int HEIGHT_PX = 1280;
// The clear's frames after the tap, through the fall of its last layers and its rewards.
constexpr int CLEAR_FRAMES = 120;
const engine::Color BACKGROUND{0.08f, 0.1f, 0.14f, 1};

enum class Target { Offscreen, Window };

// The renderer of a target, with its font and the window it draws on when there is one.
struct Drawing {
    std::shared_ptr<engine::SdlFont> font;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlRenderer> renderer;
};

// A software renderer of 720 × 1280 on the target; without one the benchmark is skipped.
Drawing Open(benchmark::State& state, Target target) {
    Drawing drawing;
    drawing.font = engine::SdlFont::Open();
    if (target == Target::Offscreen) {
        drawing.renderer = engine::SdlRenderer::CreateOffscreen(WIDTH_PX, HEIGHT_PX, drawing.font);
    } else {
        drawing.window = std::make_unique<engine::SdlWindow>("bench", WIDTH_PX, HEIGHT_PX, false);
        if (drawing.window->Valid())
            drawing.renderer =
                engine::SdlRenderer::CreateForWindow(drawing.window->Handle(), drawing.font, false);
    }
    if (drawing.renderer &&
        (drawing.renderer->Width() != WIDTH_PX || drawing.renderer->Height() != HEIGHT_PX))
        drawing.renderer.reset();  // the display cannot hold the whole window
    if (!drawing.renderer) state.SkipWithError("no software renderer of 720 x 1280 for this target");
    return drawing;
}

// The frame in which the clear is rewarded (as in PuzzleBusiestFrame, on the largest blocks): each
// iteration boots the module, taps the board and runs to the frame before, drawing it, untimed; then
// times one frame of logic, layout, draw list and drawing, and its presentation.
void PuzzleDrawBusiestFrame(benchmark::State& state, Target target, bool reuse) {
    const PuzzleAssets assets(OneColourBoard(WIDTH, HEIGHT));
    const Drawing drawing = Open(state, target);
    if (!drawing.renderer) return;
    drawing.renderer->SetLayerReuse(reuse);
    auto& loop = engine::MainLoop::Instance();
    engine::DrawList list;
    size_t reused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto module = std::make_unique<BootedPuzzle>(assets, drawing.font);
        auto* view = module->View();
        if (!view || !module->TapCell(WIDTH / 2 - 1, HEIGHT / 2 - 1)) {
            state.SkipWithError("the puzzle view did not take the tap");
            break;
        }
        for (int frame = 0; frame < 300 && view->flow.destroyBlock == 0; ++frame) {
            loop.Step(FRAME);
            app::ui_access::BuildDrawList(list);
            drawing.renderer->Draw(list, BACKGROUND);
        }
        if (view->flow.destroyBlock != WIDTH * HEIGHT) {
            state.SkipWithError("the tap did not clear the whole board");
            break;
        }
        state.ResumeTiming();

        loop.Step(FRAME);
        app::ui_access::BuildDrawList(list);
        drawing.renderer->Draw(list, BACKGROUND);
        drawing.renderer->Present();

        state.PauseTiming();
        reused = drawing.renderer->ReusedCommands();
        module.reset();
        state.ResumeTiming();
    }
    state.counters["draw_commands"] = static_cast<double>(list.Size());
    state.counters["reused_commands"] = static_cast<double>(reused);
}

// The whole clear frame by frame, from the tap: the lists are recorded once, then drawn in order
// and presented, each iteration timing all of them; reported per frame, with the slowest frame.
void PuzzleDrawClearSequence(benchmark::State& state, Target target, bool reuse) {
    const PuzzleAssets assets(OneColourBoard(WIDTH, HEIGHT));
    const Drawing drawing = Open(state, target);
    if (!drawing.renderer) return;
    std::vector<engine::DrawList> frames(CLEAR_FRAMES);
    {
        const BootedPuzzle module(assets, drawing.font);
        if (!module.View() || !module.TapCell(WIDTH / 2 - 1, HEIGHT / 2 - 1)) {
            state.SkipWithError("the puzzle view did not take the tap");
            return;
        }
        for (engine::DrawList& list : frames) {
            engine::MainLoop::Instance().Step(FRAME);
            app::ui_access::BuildDrawList(list);
        }
        // The texts of the clear are rendered and cached, as in a run drawn every frame.
        for (const engine::DrawList& list : frames) drawing.renderer->Draw(list, BACKGROUND);
    }
    drawing.renderer->SetLayerReuse(reuse);
    double slowest = 0;
    for (auto _ : state) {
        for (const engine::DrawList& list : frames) {
            const auto start = std::chrono::steady_clock::now();
            drawing.renderer->Draw(list, BACKGROUND);
            drawing.renderer->Present();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
    }
    state.counters["frames"] = CLEAR_FRAMES;
    // Seconds per frame, shown with its prefix (m for milliseconds).
    state.counters["per_frame"] = benchmark::Counter(
        CLEAR_FRAMES, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["slowest_frame_ms"] = slowest;
}

// Both benchmarks on both targets, each drawn in full and with reuse.
const bool REGISTERED = [] {
    for (const auto& [target, targetName] :
         {std::pair{Target::Offscreen, "offscreen"}, {Target::Window, "window"}})
        for (const bool reuse : {false, true}) {
            const std::string name = std::string("/") + targetName + (reuse ? "_reuse" : "_full");
            benchmark::RegisterBenchmark(("PuzzleDrawBusiestFrame" + name).c_str(), PuzzleDrawBusiestFrame,
                                         target, reuse)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(30);
            benchmark::RegisterBenchmark(("PuzzleDrawClearSequence" + name).c_str(), PuzzleDrawClearSequence,
                                         target, reuse)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    return true;
}();

}  // namespace
