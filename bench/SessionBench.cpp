// A whole session of the puzzle: the runner plays the shipped levels back to back headless on the
// virtual clock, the way a long-playing player does (the largest group every time, every popup's
// reward taken), and the cost of a tap, of a level and of a clear is taken as the session goes on,
// with the scene's object count between levels.
#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "frame/views/UIManager.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/ElementObjectPool.h"

#include "bench/AllocationCounter.h"
#include "bench/RunnerProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace Quillon::Game::Common;

const std::string VIEWS = "GameRoot/GUI/UIRoot/ViewLayer/";
// A session that has not finished its levels after this many script lines is stuck.
constexpr int MOST_LINES = 200000;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The scene's objects: all of them, and those outside the pools' copies.
struct SceneSize {
    int objects = 0;
    int outsidePools = 0;
};

void Count(const engine::SceneObject& object, bool inPool, SceneSize& size) {
    inPool = inPool || object.GetComponent<Quillon::Core::PooledObject>() != nullptr;
    ++size.objects;
    if (!inPool) ++size.outsidePools;
    for (size_t i = 0; i < object.ChildCount(); ++i) Count(*object.Child(i), inPool, size);
}

SceneSize MeasureScene() {
    SceneSize size;
    for (const auto& root : engine::Scene::Current().Roots()) Count(*root, false, size);
    return size;
}

// What one level of the session cost.
struct LevelCost {
    double seconds = 0;
    double tapSeconds = 0;
    int taps = 0;
    int width = 0;
    // The clears after the level's first, when its pools are warm.
    double warmClearAllocations = 0;
    int warmClears = 0;
};

const ClickGamePlayView* OpenPuzzle() {
    auto* view = Pim::UIManager::Instance().GetView(ClickGamePlayView::VIEW_NAME);
    return view ? dynamic_cast<const ClickGamePlayView*>(view) : nullptr;
}

bool IsOpen(const char* name) { return Pim::UIManager::Instance().GetView(name) != nullptr; }

// Feeds the runner's line-by-line script mode and decides each line from the module's own state,
// in the same process between two lines, so the decisions cost the session nothing it measures.
class SessionPlayer : private std::streambuf {
public:
    explicit SessionPlayer(int levelCount) : levels(levelCount) {}

    // Plays from the data folder's state until `levels` levels have been won; false when stuck.
    bool Play(const std::filesystem::path& dataDir) {
        app::Options options;
        options.headless = true;
        options.script = "-";
        options.seed = 1;
        options.entrance = "Puzzle";
        options.dataDir = dataDir.string();
        std::stringstream answers;
        std::streambuf* savedIn = std::cin.rdbuf(this);
        std::streambuf* savedOut = std::cout.rdbuf(answers.rdbuf());
        engine::Log::SetStderrEnabled(false);
        // The shipped assets, whatever root an earlier benchmark of this process left behind.
        engine::Resources::SetRoot(PIM_BENCH_ASSETS);
        int code = 1;
        {
            app::Runner runner(options);
            code = runner.Run();
        }
        engine::Log::SetStderrEnabled(true);
        std::cin.rdbuf(savedIn);
        std::cout.rdbuf(savedOut);
        return code == 0 && won >= levels;
    }

    // The cost of each level played, by level number.
    const std::map<int, LevelCost>& Costs() const { return costs; }
    // The scene when each level's board had just started, by level number.
    const std::map<int, SceneSize>& ScenesAtStart() const { return scenes; }
    const std::vector<std::string>& OpenWhenStuck() const { return stuckViews; }

private:
    enum class Kind { Other, Tap, Clear };

    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        Account();
        const std::optional<std::string> line = Next();
        if (!line) return traits_type::eof();
        pending = *line + "\n";
        setg(pending.data(), pending.data(), pending.data() + pending.size());
        startedAt = ThreadCpuSeconds();
        return traits_type::to_int_type(*gptr());
    }

    // Books the line just run to the level it was chosen in.
    void Account() {
        if (!running) return;
        const double spent = ThreadCpuSeconds() - startedAt;
        LevelCost& cost = costs[runningLevel];
        cost.seconds += spent;
        if (runningKind == Kind::Tap) {
            cost.tapSeconds += spent;
            ++cost.taps;
        }
        if (runningKind == Kind::Clear && cost.taps > 1) {
            cost.warmClearAllocations += static_cast<double>(pim_bench::AllocationCount() - clearStart);
            ++cost.warmClears;
        }
        running = false;
    }

    std::optional<std::string> Next() {
        if (++lines > MOST_LINES) return std::nullopt;
        const ClickGamePlayView* view = OpenPuzzle();
        const int level = view ? view->levelConfig.id : runningLevel;
        if (firstLevel == 0 && view) firstLevel = level;
        if (view && view->board.gameStarted && !scenes.contains(level)) {
            scenes[level] = MeasureScene();
            costs[level].width = view->levelConfig.width;
            if (level > firstLevel) ++won;
        }
        if (won >= levels) return "quit";
        if (queue.empty()) Decide(view);
        running = true;
        runningLevel = level;
        runningKind = queue.front().second;
        if (runningKind == Kind::Tap) clearStart = pim_bench::AllocationCount();
        std::string line = queue.front().first;
        queue.pop_front();
        return line;
    }

    void Then(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) queue.emplace_back(step, Kind::Other);
    }

    void Decide(const ClickGamePlayView* view) {
        if (IsOpen("LuckCard")) {
            const std::string cards = VIEWS + "LuckCard/Content/Cards/";
            Then({"tap " + cards + "Card1", "wait 1.5", "tap " + cards + "Card2", "wait 1.5",
                  "tap " + cards + "Card3", "wait 2.5", "tap " + VIEWS + "LuckCard/Content/Close", "wait 1"});
        } else if (IsOpen("TurnReward")) {
            Then({"tap " + VIEWS + "TurnReward/Panel/Double", "wait 2.5"});
        } else if (IsOpen("ClickPlayReward")) {
            Then({"tap " + VIEWS + "ClickPlayReward/Panel/Claim", "wait 2"});
        } else if (IsOpen("Settle")) {
            Then({"wait 0.5", "tap " + VIEWS + "Settle/Panel/Video", "wait 3"});
        } else if (IsOpen("BuyItem")) {
            Then({"tap " + VIEWS + "BuyItem/Panel/Close", "wait 1"});
        } else if (view && !IsOpen("Turntable") && view->board.gameStarted && !view->board.gameFinished &&
                   !view->board.isClickBlock && !view->board.isPlayBlockDes) {
            const BoardGrid grid = view->Grid();
            const LargestGroupFound found = LargestGroup(grid);
            if (found.cell < 0) {
                Then({"wait 1"});
                return;
            }
            const double clear = 0.1 * static_cast<double>(found.layers.size()) + 1.7;
            queue.emplace_back("tap-cell " + std::to_string(found.cell % grid.width) + " " +
                                   std::to_string(found.cell / grid.width),
                               Kind::Tap);
            queue.emplace_back("wait " + std::to_string(clear), Kind::Clear);
        } else {
            // The wheel spins on its own; the sweep and the settlement's opening take their time.
            if (++idle > 600) {
                stuckViews.clear();
                for (const auto& open : Pim::UIManager::Instance().viewList)
                    if (open) stuckViews.push_back(open->Owner().Name());
                queue.emplace_back("quit", Kind::Other);
                return;
            }
            Then({"wait 1"});
            return;
        }
        idle = 0;
    }

    int levels;
    int won = 0;
    int firstLevel = 0;
    int lines = 0;
    int idle = 0;
    std::deque<std::pair<std::string, Kind>> queue;
    std::string pending;
    bool running = false;
    int runningLevel = 0;
    Kind runningKind = Kind::Other;
    double startedAt = 0;
    size_t clearStart = 0;
    std::map<int, LevelCost> costs;
    std::map<int, SceneSize> scenes;
    std::vector<std::string> stuckViews;
};

// A data folder whose player stands at the start of a level, the stocks and totals of a new player.
void StartAtLevel(const std::filesystem::path& dataDir, int level) {
    engine::PreferenceStore store;
    if (!store.Open(dataDir.string())) return;
    store.SetString("LevelModel", R"({"level":)" + std::to_string(level) +
                                      R"(,"boxOpen":0,"CurStars":0,"Stars":0,"Booms":1,"ChangeBooms":1,)"
                                      R"("cashReceive":0,"startTimes":0,"finishTimes":0,"curPass":0})");
    store.Close();
}

double TapMs(const LevelCost& cost) { return cost.taps ? cost.tapSeconds * 1000.0 / cost.taps : 0; }

// One hundred levels back to back from a new player's start: the mean cost of a tap (its two frames,
// the finger down and up) at levels 1, 50 and 100, against the same levels played first in a fresh
// session; the CPU of the dearest level and of the 10-wide ones; the scene's objects when the board of
// level 2 and of level 101 has just started (after level 1 and after level 100), all of them and those
// outside the pools; and the allocations of a clear once its level's pools are warm.
void Session100Levels(benchmark::State& state) {
    constexpr int LEVELS = 100;
    for (auto _ : state) {
        const pim_bench::Scratch scratch;
        SessionPlayer session(LEVELS);
        if (!session.Play(scratch.Path() / "session")) {
            std::string open;
            for (const std::string& name : session.OpenWhenStuck()) open += " " + name;
            state.SkipWithError(("the session did not win its levels; open:" + open).c_str());
            return;
        }
        const auto& costs = session.Costs();
        const auto& scenes = session.ScenesAtStart();
        state.counters["tap_ms_L1"] = TapMs(costs.at(1));
        state.counters["tap_ms_L50"] = TapMs(costs.at(50));
        state.counters["tap_ms_L100"] = TapMs(costs.at(100));
        double dearest = 0;
        double wide = 0;
        int dearestLevel = 0;
        double allocations = 0;
        int clears = 0;
        for (const auto& [level, cost] : costs) {
            if (level > LEVELS) continue;
            if (cost.seconds > dearest) {
                dearest = cost.seconds;
                dearestLevel = level;
            }
            if (cost.width == 10) wide = std::max(wide, cost.seconds);
            allocations += cost.warmClearAllocations;
            clears += cost.warmClears;
        }
        state.counters["level_ms_L1"] = costs.at(1).seconds * 1000.0;
        state.counters["level_ms_L100"] = costs.at(100).seconds * 1000.0;
        state.counters["level_ms_max"] = dearest * 1000.0;
        state.counters["level_max_at"] = dearestLevel;
        state.counters["level_ms_max_10wide"] = wide * 1000.0;
        state.counters["objects_after_L1"] = scenes.at(2).objects;
        state.counters["objects_after_L100"] = scenes.at(LEVELS + 1).objects;
        state.counters["outside_pools_after_L1"] = scenes.at(2).outsidePools;
        state.counters["outside_pools_after_L100"] = scenes.at(LEVELS + 1).outsidePools;
        state.counters["allocs/clear"] = clears ? allocations / clears : 0;

        for (const int level : {50, 100}) {
            const auto dir = scratch.Path() / ("fresh" + std::to_string(level));
            StartAtLevel(dir, level);
            SessionPlayer fresh(1);
            if (!fresh.Play(dir) || !fresh.Costs().contains(level)) {
                state.SkipWithError("a fresh session did not win its level");
                return;
            }
            state.counters["tap_ms_L" + std::to_string(level) + "_fresh"] = TapMs(fresh.Costs().at(level));
        }
    }
}
BENCHMARK(Session100Levels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
