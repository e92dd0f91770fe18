/*
 * Defines the enums shared by level files and play, along with board coordinates. Each enum has a
 * table pairing its names with its values, and an EnumMembers overload that returns the table for
 * the engine's enum codec. A new enumerator needs an entry in its table too.
 */
#pragma once

#include "engine/template/EnumCodec.h"

#include <span>

namespace Quillon::Game::Common {

// What a block tile holds. Codes 0 to 5 are the colours; two blocks match when their codes are equal.
enum class BlockType {
    Block1 = 0,
    Block2 = 1,
    Block3 = 2,
    Block4 = 3,
    Block5 = 4,
    Block6 = 5,
    // From here on the codes are not colours: IsColorKind is false for 6 to 10.
    RandomBlock = 6,
    Empty = 7,
    Ball = 8,
    Stone = 9,
    Collectable = 10
};
constexpr engine::EnumMember<BlockType> BLOCK_TYPES[] = {{"Block1", BlockType::Block1},
                                                         {"Block2", BlockType::Block2},
                                                         {"Block3", BlockType::Block3},
                                                         {"Block4", BlockType::Block4},
                                                         {"Block5", BlockType::Block5},
                                                         {"Block6", BlockType::Block6},
                                                         {"RandomBlock", BlockType::RandomBlock},
                                                         {"Empty", BlockType::Empty},
                                                         {"Ball", BlockType::Ball},
                                                         {"Stone", BlockType::Stone},
                                                         {"Collectable", BlockType::Collectable}};
// The unnamed parameter only selects the overload by enum type; its value is ignored. The span
// refers to a table with static storage, so it stays valid.
constexpr std::span<const engine::EnumMember<BlockType>> EnumMembers(BlockType) { return BLOCK_TYPES; }

// A colour kind, Block1 … Block6: a colour block's kind has the same code.
constexpr bool IsColorKind(BlockType type) { return type >= BlockType::Block1 && type <= BlockType::Block6; }

// None is the default of LevelTile::blockerType, so a tile starts without a blocker.
enum class BlockerType { None = 0, Ice = 1 };
constexpr engine::EnumMember<BlockerType> BLOCKER_TYPES[] = {{"None", BlockerType::None},
                                                             {"Ice", BlockerType::Ice}};
constexpr std::span<const engine::EnumMember<BlockerType>> EnumMembers(BlockerType) { return BLOCKER_TYPES; }

// The colour a RandomBlock tile may draw; ColorBlockN is the colour of BlockN.
enum class ColorBlockType {
    // These codes equal those of Block1 to Block6, so ColorBlock3 and Block3 are both 2. Keep the
    // two enums in step when changing either.
    ColorBlock1 = 0,
    ColorBlock2 = 1,
    ColorBlock3 = 2,
    ColorBlock4 = 3,
    ColorBlock5 = 4,
    ColorBlock6 = 5
};
constexpr engine::EnumMember<ColorBlockType> COLOR_BLOCK_TYPES[] = {
    {"ColorBlock1", ColorBlockType::ColorBlock1}, {"ColorBlock2", ColorBlockType::ColorBlock2},
    {"ColorBlock3", ColorBlockType::ColorBlock3}, {"ColorBlock4", ColorBlockType::ColorBlock4},
    {"ColorBlock5", ColorBlockType::ColorBlock5}, {"ColorBlock6", ColorBlockType::ColorBlock6}};
constexpr std::span<const engine::EnumMember<ColorBlockType>> EnumMembers(ColorBlockType) {
    return COLOR_BLOCK_TYPES;
}

// LevelConfig starts with Moves.
enum class LimitType { Moves = 0, Time = 1 };
constexpr engine::EnumMember<LimitType> LIMIT_TYPES[] = {{"Moves", LimitType::Moves},
                                                         {"Time", LimitType::Time}};
constexpr std::span<const engine::EnumMember<LimitType>> EnumMembers(LimitType) { return LIMIT_TYPES; }

// Board coordinates: a column and a row (row 0 on top).
class TileDef {
public:
    TileDef(int column, int row) : x(column), y(row) {}

    // Const members let a TileDef be copied but not assigned, so a position cannot change once
    // constructed.
    const int x;
    const int y;
};

}  // namespace Quillon::Game::Common
