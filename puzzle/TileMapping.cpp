/*
 * Decides which pool makes the element of a level tile. SourceOfTile reads the tile's dynamic type
 * and kind; when it answers RandomColour, RandomColourPool draws the actual colour from the
 * level's list. Both log an error and return nothing for data they cannot map, which callers must
 * handle.
 */
#include "puzzle/TileMapping.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <string>

namespace Quillon::Game::Common {

namespace {

// A value without an enum name is logged as its number.
std::string NameOf(BoosterType type) {
    auto name = engine::EnumName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

}  // namespace

std::optional<ElementSource> SourceOfTile(const LevelTile& tile) {
    if (const auto* block = dynamic_cast<const BlockTile*>(&tile)) {
        switch (block->type) {
            case BlockType::Block1: return ElementSource::Block1Pool;
            case BlockType::Block2: return ElementSource::Block2Pool;
            case BlockType::Block3: return ElementSource::Block3Pool;
            case BlockType::Block4: return ElementSource::Block4Pool;
            case BlockType::RandomBlock: return ElementSource::RandomColour;
            // Every other kind, the sixth colour included, is made by the fifth pool.
            default: return ElementSource::Block5Pool;
        }
    }
    if (const auto* booster = dynamic_cast<const BoosterTile*>(&tile)) {
        switch (booster->type) {
            case BoosterType::HorizontalBomb: return ElementSource::HorizontalBombPool;
            case BoosterType::VerticalBomb: return ElementSource::VerticalBombPool;
            case BoosterType::Dynamite: return ElementSource::DynamitePool;
            // Unlike the block kinds not listed above, which fall back to the fifth pool, an
            // unmapped booster has no substitute.
            default:
                engine::Log::Error("Level tile: a " + NameOf(booster->type) +
                                   " booster tile has no board element; the board cannot be built");
                return std::nullopt;
        }
    }
    engine::Log::Error(
        "Level tile: a tile that is neither a block nor a booster has no board element; "
        "the board cannot be built");
    return std::nullopt;
}

std::optional<int> RandomColourPool(const LevelConfig& level) {
    if (level.availableColors.empty()) {
        engine::Log::Error("Level " + std::to_string(level.id) +
                           ": a RandomBlock tile needs availableColors, and the list is empty");
        return std::nullopt;
    }
    // The whole list is checked before the draw, so a colour without a pool fails on every call
    // and not only when it happens to be drawn.
    for (ColorBlockType colour : level.availableColors) {
        const int code = static_cast<int>(colour);
        if (code < 0 || code >= BLOCK_POOL_COUNT) {
            engine::Log::Error("Level " + std::to_string(level.id) +
                               ": availableColors holds a colour without a block pool (only ColorBlock1 to "
                               "ColorBlock5 have one)");
            return std::nullopt;
        }
    }
    // r is a position in the list, not a pool: with colour codes 0 and 2, r is 0 or 1, and r = 1
    // returns pool 2.
    const int r = engine::Random::Range(0, static_cast<int>(level.availableColors.size()));
    return static_cast<int>(level.availableColors[static_cast<size_t>(r)]);
}

}  // namespace Quillon::Game::Common
