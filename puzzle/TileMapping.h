#pragma once

#include "puzzle/LevelConfig.h"

#include <optional>

namespace Quillon::Game::Common {

// Where the element of a tile comes from. RandomColour: the block pool of a colour drawn from
// the level's availableColors (RandomColourPool).
enum class ElementSource {
    Block1Pool,
    Block2Pool,
    Block3Pool,
    Block4Pool,
    Block5Pool,
    RandomColour,
    HorizontalBombPool,
    VerticalBombPool,
    DynamitePool
};

// The source of a tile's element; nothing, with an error line, for a tile that has no element
// (a plain LevelTile, a ColorBomb or ResetItem booster).
std::optional<ElementSource> SourceOfTile(const LevelTile& tile);

// The block pool (0 for block1Pool … 4 for block5Pool) of a RandomBlock tile: a colour drawn
// uniformly from availableColors with the engine's generator. Nothing, with an error line, when
// the list is empty or holds ColorBlock6, which has no pool; nothing is drawn then.
std::optional<int> RandomColourPool(const LevelConfig& level);

// The number of block pools, indexed by ColorBlockType.
inline constexpr int BLOCK_POOL_COUNT = 5;

}  // namespace Quillon::Game::Common
