#pragma once

#include "puzzle/BoardRules.h"
#include "puzzle/GameConfig.h"
#include "puzzle/LevelConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace level_check {

using Quillon::Game::Common::BoardGrid;
using Quillon::Game::Common::GameConfig;
using Quillon::Game::Common::LevelConfig;

// What the checker found for one level file.
struct LevelReport {
    int level = 0;
    int width = 0;
    int height = 0;
    // Colours on the board as built, RandomBlock cells drawn.
    int colours = 0;
    // Always the largest group (the first of equals in cell order).
    int greedyScore = 0;
    // The best play a beam search over the groups found.
    int searchScore = 0;
    std::vector<std::string> faults;
};

// The board a level builds, each RandomBlock drawn as play draws it (from the engine's
// generator); nothing, with a fault per bad tile, when a tile maps to no element.
std::optional<BoardGrid> BuildBoard(const LevelConfig& level, std::vector<std::string>& faults);

// Scores of playing a board out with the settings' element scores and the board's clear score.
int GreedyScore(BoardGrid grid, const GameConfig& config);
int BeamSearchScore(BoardGrid grid, const GameConfig& config, int beamWidth = 6);

// Loads the level file of a level number as play does (LoadPlayableLevel), faults what would make
// play skip it (a tile without an element, a board that starts without a group), and plays it both ways; the
// generator is seeded with the level number, so a report is the same on every run.
LevelReport CheckLevel(int level, const GameConfig& config);

// Every level 1 … last, with the settings file "game_configuration". A settings file that does
// not load is a fault of level 0.
std::vector<LevelReport> CheckLevels(int last = 100);

// One line: "level 7: 6x9, 3 colours, greedy 1234, search 1500" and any faults after it.
std::string FormatReport(const LevelReport& report);

}  // namespace level_check
