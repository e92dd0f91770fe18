/*
 * Loads the file for a level number and refuses boards that play cannot lay out.
 */
#include "puzzle/PlayableLevel.h"

#include "puzzle/LevelFiles.h"

#include <utility>

namespace Quillon::Game::Common {

std::optional<std::string> BoardShapeFault(const LevelConfig& level) {
    if (level.width <= 0 || level.height <= 0)
        return "the board of " + std::to_string(level.width) + " x " + std::to_string(level.height) +
               " has no cells";
    if (level.width > MAX_LEVEL_WIDTH || level.height > MAX_LEVEL_HEIGHT)
        return "the board of " + std::to_string(level.width) + " x " + std::to_string(level.height) +
               " is larger than " + std::to_string(MAX_LEVEL_WIDTH) + " x " +
               std::to_string(MAX_LEVEL_HEIGHT);
    // Both sides are known to be positive and within bounds here, so the casts are exact and the
    // product is at most 20 * 24 = 480.
    const size_t cells = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    if (level.tiles.size() != cells)
        return std::to_string(level.tiles.size()) + " tiles for a board of " + std::to_string(level.width) +
               " x " + std::to_string(level.height);
    return std::nullopt;
}

Quillon::Core::JsonLoad<LevelConfig> LoadPlayableLevel(int level) {
    const std::string path = LevelFilePath(level);
    auto load = LevelConfig::Load(path);
    if (!load) return load;
    // Files repeat, so the number asked for replaces the file's own id: level 101 plays file 20
    // but gets id 101.
    load.value->id = level;
    if (const std::optional<std::string> fault = BoardShapeFault(*load.value)) {
        // Dropping the value keeps a refused board from reaching the caller alongside the error.
        load.value.reset();
        load.error = path + ": " + *fault;
    }
    return load;
}

}  // namespace Quillon::Game::Common
