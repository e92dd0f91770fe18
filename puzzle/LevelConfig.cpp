/*
 * Describes to the engine's record mapper how level JSON becomes LevelConfig, its tiles and its
 * goals, and looks up tiles by board position. Each record lists its file keys in Fields, and the
 * polymorphic bases list their concrete records in Subtypes. Load hands the mapper and the size
 * limit to the JSON file reader. It does not compare the tile count with the board size;
 * LoadPlayableLevel adds that check.
 */
#include "puzzle/LevelConfig.h"

namespace Quillon::Game::Common {

const engine::FieldSet<LevelTile>& LevelTile::Fields() {
    // A function-local static is built on the first call, once even with several threads. A
    // derived record can therefore call this from its own Fields without depending on
    // initialization order between files.
    static const auto fields = engine::FieldSet<LevelTile>().Add("blockerType", &LevelTile::blockerType);
    return fields;
}

const engine::SubtypeSet<LevelTile>& LevelTile::Subtypes() {
    // LevelTile lists itself because a plain tile is a valid cell. The strings are the type names
    // found in level files, so renaming a C++ class must leave them unchanged.
    static const auto subtypes = engine::SubtypeSet<LevelTile>()
                                     .Add<LevelTile>("Quillon.Game.Common.LevelTile")
                                     .Add<BlockTile>("Quillon.Game.Common.BlockTile")
                                     .Add<BoosterTile>("Quillon.Game.Common.BoosterTile");
    return subtypes;
}

const engine::FieldSet<BlockTile>& BlockTile::Fields() {
    static const auto fields =
        engine::FieldSet<BlockTile>().Inherit(LevelTile::Fields()).Add("type", &BlockTile::type);
    return fields;
}

const engine::FieldSet<BoosterTile>& BoosterTile::Fields() {
    static const auto fields =
        engine::FieldSet<BoosterTile>().Inherit(LevelTile::Fields()).Add("type", &BoosterTile::type);
    return fields;
}

const engine::FieldSet<Goal>& Goal::Fields() {
    // Empty, since a goal has no common fields, but the derived goals still inherit from it; a
    // field added here would reach all three of them.
    static const engine::FieldSet<Goal> fields;
    return fields;
}

// Goal is abstract: every goal names its record.
const engine::SubtypeSet<Goal>& Goal::Subtypes() {
    static const auto subtypes = engine::SubtypeSet<Goal>()
                                     .Add<ReachScoreGoal>("Quillon.Game.Common.ReachScoreGoal")
                                     .Add<CollectBlockGoal>("Quillon.Game.Common.CollectBlockGoal")
                                     .Add<CollectBlockerGoal>("Quillon.Game.Common.CollectBlockerGoal");
    return subtypes;
}

const engine::FieldSet<ReachScoreGoal>& ReachScoreGoal::Fields() {
    static const auto fields =
        engine::FieldSet<ReachScoreGoal>().Inherit(Goal::Fields()).Add("score", &ReachScoreGoal::score);
    return fields;
}

const engine::FieldSet<CollectBlockGoal>& CollectBlockGoal::Fields() {
    static const auto fields = engine::FieldSet<CollectBlockGoal>()
                                   .Inherit(Goal::Fields())
                                   .Add("blockType", &CollectBlockGoal::blockType)
                                   .Add("amount", &CollectBlockGoal::amount);
    return fields;
}

const engine::FieldSet<CollectBlockerGoal>& CollectBlockerGoal::Fields() {
    static const auto fields = engine::FieldSet<CollectBlockerGoal>()
                                   .Inherit(Goal::Fields())
                                   .Add("blockerType", &CollectBlockerGoal::blockerType)
                                   .Add("amount", &CollectBlockerGoal::amount);
    return fields;
}

const engine::FieldSet<LevelConfig>& LevelConfig::Fields() {
    // The strings are the JSON keys and must match the level files, whatever the members are
    // called. Loading is strict, so a key in a file with no entry here fails the whole load; a new
    // file field needs its entry first.
    static const auto fields =
        engine::FieldSet<LevelConfig>()
            .Add("id", &LevelConfig::id)
            .Add("width", &LevelConfig::width)
            .Add("height", &LevelConfig::height)
            .Add("tiles", &LevelConfig::tiles)
            .Add("limitType", &LevelConfig::limitType)
            .Add("limit", &LevelConfig::limit)
            .Add("penalty", &LevelConfig::penalty)
            .Add("goals", &LevelConfig::goals)
            .Add("availableColors", &LevelConfig::availableColors)
            .Add("score1", &LevelConfig::score1)
            .Add("score2", &LevelConfig::score2)
            .Add("score3", &LevelConfig::score3)
            .Add("score4", &LevelConfig::score4)
            .Add("awardBoostersWithRemainingMoves", &LevelConfig::awardBoostersWithRemainingMoves)
            .Add("awardedBoosterType", &LevelConfig::awardedBoosterType)
            .Add("collectableChance", &LevelConfig::collectableChance)
            .Add("availableBoosters", &LevelConfig::availableBoosters)
            .Add("scoreReward1", &LevelConfig::scoreReward1)
            .Add("scoreReward2", &LevelConfig::scoreReward2)
            .Add("scoreReward3", &LevelConfig::scoreReward3)
            .Add("scoreReward4", &LevelConfig::scoreReward4);
    return fields;
}

const LevelTile* LevelConfig::TileAt(int x, int y) const {
    // Negative coordinates must be turned away before the casts below, which would wrap them to
    // huge unsigned values.
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    // Row-major: on a board 10 wide, column 3 of row 2 is 3 + 2 * 10 = 23. The size_t arithmetic
    // keeps the product from overflowing int.
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    // The list may be shorter than width times height in a config that has not been through
    // BoardShapeFault. The config keeps ownership of the tile, so the pointer must not outlive it.
    return index < tiles.size() ? tiles[index].get() : nullptr;
}

Quillon::Core::JsonLoad<LevelConfig> LevelConfig::Load(std::string_view path) {
    return Quillon::Core::FileUtils::LoadJsonFile<LevelConfig>(engine::MapRecord<LevelConfig>, path,
                                                               MAX_LEVEL_FILE_BYTES);
}

}  // namespace Quillon::Game::Common
