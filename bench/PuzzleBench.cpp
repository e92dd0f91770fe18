// The puzzle view under load: its group search and group check on full boards, its busiest frame
// in the booted module, a scripted play of a shipped level in the runner, and the scene objects its
// clears create once the pools are warm.
#include "app/UiAccess.h"
#include "engine/core/Json.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/DrawList.h"
#include "puzzle/Block.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/GameConfig.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/TileMapping.h"

#include "bench/AllocationCounter.h"
#include "bench/BootedPuzzle.h"
#include "bench/RunnerProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pim_bench::AllocationCount;
using pim_bench::BootedPuzzle;
using pim_bench::FRAME;
using pim_bench::Rows;
using pim_bench::Scratch;
using Assets = pim_bench::PuzzleAssets;
using namespace Quillon::Game::Common;

constexpr int BOARD = 10;

Rows OneColourBoard() { return pim_bench::OneColourBoard(BOARD, BOARD); }

// Kind (x + 2y) mod 5 (0 is Block1): neighbours across differ by 1, above and below by 2, so no
// two touching blocks are of one kind.
int PatternKind(int x, int y) { return (x + 2 * y) % 5; }

Rows BoardWithoutGroups() {
    Rows rows(BOARD, std::string(BOARD, '1'));
    for (int y = 0; y < BOARD; ++y)
        for (int x = 0; x < BOARD; ++x)
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<char>('1' + PatternKind(x, y));
    return rows;
}

// One tap of a planned play: the cell and the layers of its group.
struct PlannedTap {
    int x = 0;
    int y = 0;
    int layers = 0;
};

// Plays a board out with the board's own rules, always taking the largest group (the first in
// cell order among equals), as the scripted play test does.
std::vector<PlannedTap> PlanGreedyPlay(BoardGrid grid) {
    std::vector<PlannedTap> taps;
    while (HasAnyGroup(grid)) {
        auto [bestIndex, best] = LargestGroup(grid);
        taps.push_back({bestIndex % grid.width, bestIndex / grid.width, static_cast<int>(best.size())});
        ClearCells(grid, best);
        GravityMoves(grid);
        LeftShiftMoves(grid);
    }
    return taps;
}

// The shipped level 1 as the rules see it; empty when it cannot be read.
BoardGrid ShippedLevelOne() {
    engine::Resources::SetRoot(PIM_BENCH_ASSETS);
    auto level = LevelConfig::Load("Levels/1");
    if (!level) return {};
    BoardGrid grid{level.value->width, level.value->height, {}};
    for (const auto& tile : level.value->tiles) {
        const auto* block = dynamic_cast<const BlockTile*>(tile.get());
        if (!block) return {};
        grid.cells.push_back(CellOfBlock(block->type));
    }
    return grid;
}

// The game time a clear of that many layers takes until the board takes taps again: the layers,
// then the fall, the closing of columns and the end check.
double ClearSeconds(int layers) { return 0.1 * layers + 1.7; }
// The game time of the end sweep of a board that wide.
double SweepSeconds(int width) { return 0.1 * width + 2.5; }

// The group search alone: all 100 blocks of a one-colour board grown from the top-left corner,
// the seed farthest from the far corner (19 layers).
void PuzzleGroupSearchFullBoardOneColour(benchmark::State& state) {
    const Assets assets(OneColourBoard());
    const BootedPuzzle module(assets, engine::SdlFont::Open());
    ClickGamePlayView* view = module.View();
    if (!view) {
        state.SkipWithError("the puzzle view did not open");
        return;
    }
    const int seed = view->CellOf(module.Cell(0, 0));
    std::vector<ClickGamePlayView::Cells> layers;
    size_t blocks = 0;
    for (auto _ : state) {
        // As a tap does it: the board as the rules see it, then the group of the tapped cell.
        layers = view->GroupAt(view->Grid(), seed);
        benchmark::DoNotOptimize(layers.data());
    }
    for (const auto& layer : layers) blocks += layer.size();
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["layers"] = static_cast<double>(layers.size());
}
BENCHMARK(PuzzleGroupSearchFullBoardOneColour)->Unit(benchmark::kMicrosecond);

// The group check that finds nothing: on a full board without two touching blocks of one kind,
// the random draws run to their limit, each with a group search that stops at once.
void PuzzleGroupCheckNoGroupLeft(benchmark::State& state) {
    // The view ends a level that starts without a group, so the board opens with one pair,
    // (0, 0) and (1, 0), and the second block then takes its kind of the pattern.
    Rows rows = BoardWithoutGroups();
    rows[0][1] = rows[0][0];
    const Assets assets(rows);
    const BootedPuzzle module(assets, engine::SdlFont::Open());
    ClickGamePlayView* view = module.View();
    const engine::SceneObject* pairedCell = view ? module.Cell(1, 0) : nullptr;
    auto* paired = pairedCell ? pairedCell->GetComponent<Block>() : nullptr;
    if (!paired) {
        state.SkipWithError("the puzzle view did not open");
        return;
    }
    paired->type = static_cast<BlockType>(PatternKind(1, 0));
    if (HasAnyGroup(view->Grid())) {
        state.SkipWithError("the board still has a group");
        return;
    }
    for (auto _ : state) {
        view->board.suggestedCell = false;
        view->HighlightRandomMatch();
        benchmark::DoNotOptimize(view->board.suggestedCells.data());
    }
    state.counters["groups_found"] = static_cast<double>(view->board.suggestedCells.size());
}
BENCHMARK(PuzzleGroupCheckNoGroupLeft)->Unit(benchmark::kMicrosecond);

// Counts the objects of the scene: how many it holds and how many appeared since it was first
// taken. An object counts as known while a handle taken of it lives, so an address reused by a
// new object counts as new.
class SceneCensus {
public:
    // Walks the scene; returns how many objects are there that were not there before.
    int Take() {
        int appeared = 0;
        total = 0;
        for (const auto& root : engine::Scene::Current().Roots()) Visit(*root, appeared);
        return appeared;
    }
    int Total() const { return total; }

private:
    void Visit(engine::SceneObject& object, int& appeared) {
        ++total;
        auto [known, added] = seen.try_emplace(&object, &object);
        if (!added && !known->second) known->second = &object;
        if (added || known->second.Get() != &object) ++appeared;
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), appeared);
    }

    std::unordered_map<const engine::SceneObject*, engine::Ref<engine::SceneObject>> seen;
    int total = 0;
};

// The puzzle view at its busiest: a one-colour 10 × 10 board tapped in the middle, the frame after
// the clear was rewarded (a layer's wait after its last layer), when the lights and bursts of the
// last layers still play, the clear's eight cash icons burst out and its score text starts to fly. Each
// iteration boots the module and sets the moment up anew, untimed, then times the next frame: with draw,
// building the draw list and drawing it offscreen at 720 × 1280 as well.
void PuzzleBusiestFrame(benchmark::State& state, bool draw) {
    const Assets assets(OneColourBoard());
    auto font = engine::SdlFont::Open();
    auto renderer = draw ? engine::SdlRenderer::CreateOffscreen(720, 1280, font) : nullptr;
    if (draw && !renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const engine::Color background{0.08f, 0.1f, 0.14f, 1};
    engine::DrawList list;
    auto& loop = engine::MainLoop::Instance();
    int objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto module = std::make_unique<BootedPuzzle>(assets, font);
        ClickGamePlayView* view = module->View();
        if (!view || !module->TapCell(BOARD / 2 - 1, BOARD / 2 - 1)) {
            state.SkipWithError("the puzzle view did not take the tap");
            break;
        }
        // destroyBlock grows when the clear is rewarded, right after its last layer.
        for (int frame = 0; frame < 300 && view->flow.destroyBlock == 0; ++frame) loop.Step(FRAME);
        if (view->flow.destroyBlock != BOARD * BOARD) {
            state.SkipWithError("the tap did not clear the whole board");
            break;
        }
        if (draw) {
            // The texts of the moment are rendered and cached, as in a run drawn every frame.
            app::ui_access::BuildDrawList(list);
            renderer->Draw(list, background);
        }
        SceneCensus census;
        census.Take();
        objects = census.Total();
        state.ResumeTiming();

        loop.Step(FRAME);
        if (draw) {
            app::ui_access::BuildDrawList(list);
            renderer->Draw(list, background);
        }

        state.PauseTiming();
        module.reset();
        state.ResumeTiming();
    }
    state.counters["scene_objects"] = static_cast<double>(objects);
    if (draw) state.counters["draw_commands"] = static_cast<double>(list.Size());
}
BENCHMARK_CAPTURE(PuzzleBusiestFrame, logic, false)
    ->Name("PuzzleBusiestFrame/logic")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(PuzzleBusiestFrame, draw720x1280, true)
    ->Name("PuzzleBusiestFrame/draw720x1280")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// The script that plays the shipped level 1 to its end: the greedy taps, each followed by the
// time its clear takes, then the end sweep.
std::string LevelOneScript(const BoardGrid& grid) {
    std::ostringstream script;
    script << "wait 2\n";
    for (const PlannedTap& tap : PlanGreedyPlay(grid))
        script << "tap-cell " << tap.x << " " << tap.y << "\nwait " << ClearSeconds(tap.layers) << "\n";
    script << "wait " << SweepSeconds(grid.width) << "\n";
    return script.str();
}

// Whether a script's dump shows the puzzle board swept empty.
bool DumpShowsSweptBoard(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const engine::Json dump = engine::ParseJson(text.str()).value_or(engine::Json());
    if (!dump.is_object() || !dump.contains("board")) return false;
    const engine::Json& cells = dump["board"]["cells"];
    return cells.is_array() && !cells.empty() &&
           std::all_of(cells.begin(), cells.end(), [](const engine::Json& cell) { return cell.is_null(); });
}

// The whole runner playing level 1 headless from a script, from the start of the process to its
// end, each run with a fresh data folder; first checked once to end on a swept board.
void PuzzleLevelPlayedByScript(benchmark::State& state) {
    const BoardGrid grid = ShippedLevelOne();
    if (!grid.Valid()) {
        state.SkipWithError("the shipped level 1 cannot be read");
        return;
    }
    const Scratch scratch;
    const std::string play = LevelOneScript(grid);
    const fs::path script = scratch.Path() / "play.txt";
    const fs::path checked = scratch.Path() / "checked.txt";
    const fs::path end = scratch.Path() / "end.json";
    std::ofstream(script) << play;
    std::ofstream(checked) << play << "dump " << end.string() << "\n";
    // The runner's log goes to a file, shown only when the check fails.
    const fs::path output = scratch.Path() / "runner.log";
    const auto run = [&](const fs::path& file, int number) {
        return pim_bench::RunRunner(
            {"pimgames", "--headless", "--data-dir",
             (scratch.Path() / ("data" + std::to_string(number))).string(), "--script", file.string()},
            output);
    };
    if (!run(checked, 0).succeeded || !DumpShowsSweptBoard(end)) {
        std::cerr << std::ifstream(output).rdbuf();
        state.SkipWithError("the script does not play level 1 to its end");
        return;
    }
    long peakKb = 0;
    double cpuSeconds = 0;
    int number = 1;
    for (auto _ : state) {
        const pim_bench::RunnerUsage usage = run(script, number++);
        if (!usage.succeeded) {
            state.SkipWithError("the runner failed");
            break;
        }
        peakKb = std::max(peakKb, usage.peakRssKb);
        cpuSeconds += usage.cpuSeconds;
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["child_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PuzzleLevelPlayedByScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Scene objects that the clears of the shipped level 1 create once its first clear has warmed the
// pools: the scene is walked after every frame of the later clears, then of the end sweep, and
// every object not seen before counts. The goal is none. Allocations of the later clears are
// reported too, per clear.
void PuzzleClearsWithWarmPools(benchmark::State& state) {
    const BoardGrid grid = ShippedLevelOne();
    const std::vector<PlannedTap> taps = PlanGreedyPlay(grid);
    if (taps.size() < 2) {
        state.SkipWithError("the shipped level 1 cannot be played with two clears or more");
        return;
    }
    const Assets assets({});
    auto& loop = engine::MainLoop::Instance();
    const auto runFor = [&](double seconds, SceneCensus& census, int& appeared) {
        for (double ran = 0; ran < seconds - 1e-9; ran += FRAME) {
            loop.Step(FRAME);
            appeared += census.Take();
        }
    };
    int inClears = 0;
    int inSweep = 0;
    double allocations = 0;
    for (auto _ : state) {
        const BootedPuzzle module(assets, engine::SdlFont::Open());
        const ClickGamePlayView* view = module.View();
        if (!view || !module.TapCell(taps.front().x, taps.front().y)) {
            state.SkipWithError("the puzzle view did not take the first tap");
            break;
        }
        loop.RunFor(ClearSeconds(taps.front().layers), FRAME);
        SceneCensus census;
        census.Take();
        inClears = 0;
        inSweep = 0;
        const size_t before = AllocationCount();
        bool tapped = true;
        for (size_t i = 1; i < taps.size() && tapped; ++i) {
            tapped = module.TapCell(taps[i].x, taps[i].y);
            inClears += census.Take();
            runFor(ClearSeconds(taps[i].layers), census, inClears);
        }
        allocations = static_cast<double>(AllocationCount() - before) / static_cast<double>(taps.size() - 1);
        runFor(SweepSeconds(grid.width), census, inSweep);
        const auto& cells = view->tileEntities;
        if (!tapped || std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return bool(cell); })) {
            state.SkipWithError("the planned play did not end on a swept board");
            break;
        }
    }
    state.counters["clears"] = static_cast<double>(taps.size() - 1);
    state.counters["new_objects_in_clears"] = inClears;
    state.counters["new_objects_in_sweep"] = inSweep;
    state.counters["allocs/clear"] = allocations;
}
BENCHMARK(PuzzleClearsWithWarmPools)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
