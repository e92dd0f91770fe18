/*
 * Turns level files into starting boards, plays each board out with two automatic strategies and
 * reports the scores with any faults. CheckLevels loads the settings once and runs CheckLevel for
 * each number, which passes the level through BuildBoard and hands the same grid to GreedyScore
 * and BeamSearchScore. Both players repeat one step until no group is left: find the groups, score
 * one, clear it and let the board settle. Faults are gathered as text in the report, so a bad
 * level does not stop the levels after it.
 */
#include "tools/level_check/LevelCheck.h"

#include "engine/core/Random.h"
#include "puzzle/PlayableLevel.h"
#include "puzzle/TileMapping.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace level_check {

using namespace Quillon::Game::Common;

// A shape fault returns at once, because the loop below indexes the tiles by width times height.
// Tile faults only mark the board as failed and the loop goes on, so a level with bad tiles 3 and
// 8 gets a fault for both.
std::optional<BoardGrid> BuildBoard(const LevelConfig& level, std::vector<std::string>& faults) {
    const std::string where = "level " + std::to_string(level.id) + ": ";
    if (const std::optional<std::string> fault = BoardShapeFault(level)) {
        faults.push_back(where + *fault);
        return std::nullopt;
    }
    const size_t count = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    BoardGrid grid{level.width, level.height, std::vector<CellKind>(count, CellKind::Nothing)};
    bool built = true;
    for (size_t i = 0; i < count; ++i) {
        const LevelTile* tile = level.tiles[i].get();
        const std::string cell = where + "tile " + std::to_string(i) + " ";
        // An empty tile slot takes the same path as a tile without an element.
        const std::optional<ElementSource> source = tile ? SourceOfTile(*tile) : std::nullopt;
        if (!source) {
            faults.push_back(cell + "maps to no element");
            built = false;
            continue;
        }
        if (*source == ElementSource::RandomColour) {
            // Colours are drawn in tile order, so visiting the cells in another order would build
            // a different board from the same seed.
            const std::optional<int> colour = RandomColourPool(level);
            if (!colour) {
                faults.push_back(cell + "is a RandomBlock without a usable colour");
                built = false;
                continue;
            }
            grid.cells[i] = static_cast<CellKind>(*colour);
        } else if (dynamic_cast<const BlockTile*>(tile)) {
            // A block shows the kind of its pool's template: pools 1 to 4 their colour, the fifth
            // pool the fifth colour whatever the tile's kind.
            const int code = static_cast<int>(*source) - static_cast<int>(ElementSource::Block1Pool);
            // The distance from Block1Pool is the cell kind, held at 4: a distance of 2 gives kind
            // 2, a distance of 5 gives kind 4.
            grid.cells[i] = static_cast<CellKind>(std::min(code, 4));
        } else {
            grid.cells[i] = CellKind::Booster;
        }
    }
    if (!built) return std::nullopt;
    return grid;
}

namespace {

// The groups of a board, each as its cells in the order a tap on its first cell clears them.
std::vector<std::vector<int>> Groups(const BoardGrid& grid) {
    // Scans the cells in index order and marks the members of each group found, so a group is
    // listed once, from its lowest cell. A cell for which GroupLayers returns no cells adds
    // nothing.
    std::vector<std::vector<int>> groups;
    std::vector<char> seen(grid.cells.size(), 0);
    for (size_t start = 0; start < grid.cells.size(); ++start) {
        if (seen[start]) continue;
        std::vector<int> group;
        for (const auto& layer : GroupLayers(grid, static_cast<int>(start)))
            group.insert(group.end(), layer.begin(), layer.end());
        for (int cell : group) seen[static_cast<size_t>(cell)] = 1;
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// Reads the kinds of the group's cells from the grid, so it has to run before Clear changes that
// grid.
int ScoreOfClear(const BoardGrid& grid, const std::vector<int>& group, const GameConfig& config) {
    std::vector<int> scores;
    scores.reserve(group.size());
    for (int cell : group)
        scores.push_back(config.BlockScoreOf(static_cast<BlockType>(grid.cells[static_cast<size_t>(cell)])));
    return ClearScore(scores, grid.width);
}

// The order matters: cells fall into the gaps the cleared group left, and the left shift then
// works on the settled columns.
void Clear(BoardGrid& grid, const std::vector<int>& group) {
    ClearCells(grid, {group});
    GravityMoves(grid);
    LeftShiftMoves(grid);
}

// One state of the beam search: a board, the points earned on the way to it, and the estimate it
// is ranked by.
struct Play {
    BoardGrid grid;
    int score = 0;
    // The score plus what the groups on the board would pay if cleared as they stand.
    long long promise = 0;
};

// Takes one byte per cell, which relies on CellKind being one byte wide. The dimensions are left
// out because they stay the same throughout a search.
std::string Key(const BoardGrid& grid) {
    return {reinterpret_cast<const char*>(grid.cells.data()), grid.cells.size()};
}

}  // namespace

int GreedyScore(BoardGrid grid, const GameConfig& config) {
    int score = 0;
    for (;;) {
        const auto groups = Groups(grid);
        if (groups.empty()) return score;
        // max_element keeps the first of equal maxima, so sizes 3, 5, 5 select the second group.
        const auto largest = std::max_element(
            groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        score += ScoreOfClear(grid, *largest, config);
        Clear(grid, *largest);
    }
}

// Advances a set of boards in rounds, one clear per round. Each board is expanded into children by
// its largest groups, and the children with the highest promise form the next round. The result is
// the best score among the plays that ran out of groups, or 0 if the first board has none.
int BeamSearchScore(BoardGrid grid, const GameConfig& config, int beamWidth) {
    // Each board tries its largest groups only: the small ones rarely lead anywhere better.
    constexpr size_t TRIED_GROUPS = 10;
    int best = 0;
    std::vector<Play> beam{{std::move(grid), 0, 0}};
    while (!beam.empty()) {
        std::vector<Play> next;
        std::unordered_set<std::string> seen;
        for (const Play& play : beam) {
            auto groups = Groups(play.grid);
            if (groups.empty()) {
                // A finished play leaves the beam here, and only finished plays count towards the
                // result.
                best = std::max(best, play.score);
                continue;
            }
            std::sort(groups.begin(), groups.end(),
                      [](const auto& a, const auto& b) { return a.size() > b.size(); });
            if (groups.size() > TRIED_GROUPS) groups.resize(TRIED_GROUPS);
            for (const auto& group : groups) {
                Play child{play.grid, play.score + ScoreOfClear(play.grid, group, config), 0};
                Clear(child.grid, group);
                // Different clears can lead to the same board. The first child to reach it in this
                // round is kept and the others are dropped before the cost of estimating them.
                if (!seen.insert(Key(child.grid)).second) continue;
                // With a score of 100 and remaining groups worth 30 and 20, the promise is 150.
                // Each group is priced on the child's board as it stands, ignoring that clearing
                // one moves the others.
                child.promise = child.score;
                for (const auto& later : Groups(child.grid))
                    child.promise += ScoreOfClear(child.grid, later, config);
                next.push_back(std::move(child));
            }
        }
        std::sort(next.begin(), next.end(),
                  [](const Play& a, const Play& b) { return a.promise > b.promise; });
        if (next.size() > static_cast<size_t>(std::max(1, beamWidth)))
            next.resize(static_cast<size_t>(beamWidth));
        beam = std::move(next);
    }
    return best;
}

// A level that fails to load or build returns early with its scores still 0. A board without a
// group is also a fault but is still played, and both scores come out as 0.
LevelReport CheckLevel(int level, const GameConfig& config) {
    LevelReport report;
    report.level = level;
    // The file is read and its board's shape checked as play reads and checks them.
    auto load = LoadPlayableLevel(level);
    if (!load) {
        report.faults.push_back("level " + std::to_string(level) + ": " + load.error);
        return report;
    }
    const LevelConfig& levelConfig = *load.value;
    report.width = levelConfig.width;
    report.height = levelConfig.height;
    // Has to come before BuildBoard, which draws the random colours.
    engine::Random::Seed(static_cast<uint64_t>(level));
    const std::optional<BoardGrid> grid = BuildBoard(levelConfig, report.faults);
    if (!grid) return report;
    std::set<CellKind> colours;
    for (CellKind kind : grid->cells)
        if (IsColourCell(kind)) colours.insert(kind);
    report.colours = static_cast<int>(colours.size());
    if (!HasAnyGroup(*grid))
        report.faults.push_back("level " + std::to_string(level) + ": the board starts without a group");
    // Both players take the grid by value, so the search starts from the untouched board.
    report.greedyScore = GreedyScore(*grid, config);
    report.searchScore = BeamSearchScore(*grid, config);
    return report;
}

std::vector<LevelReport> CheckLevels(int last) {
    std::vector<LevelReport> reports;
    const auto settings = GameConfig::Load("game_configuration");
    if (!settings) {
        // The level number keeps its default of 0 and this is the only report returned, since no
        // level can be scored without settings.
        LevelReport report;
        report.faults.push_back("settings: " + settings.error);
        reports.push_back(std::move(report));
        return reports;
    }
    for (int level = 1; level <= last; ++level) reports.push_back(CheckLevel(level, *settings.value));
    return reports;
}

// The first line is written even for a level that failed to load, then with 0x0 and zero scores.
// Each fault follows on its own indented line, and the text ends without a newline, which the
// caller adds.
std::string FormatReport(const LevelReport& report) {
    std::string line = "level " + std::to_string(report.level) + ": " + std::to_string(report.width) + "x" +
                       std::to_string(report.height) + ", " + std::to_string(report.colours) +
                       " colours, greedy " + std::to_string(report.greedyScore) + ", search " +
                       std::to_string(report.searchScore);
    for (const std::string& fault : report.faults) line += "\n  FAULT " + fault;
    return line;
}

}  // namespace level_check
