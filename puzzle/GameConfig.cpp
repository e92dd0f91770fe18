/*
 * Describes the settings record to the JSON reader and answers what a cleared element scores. The
 * Fields and Subtypes tables tie names in the data to members and structs, and Load hands the
 * record's mapping to the file reader. A score lookup first finds the element's class, then
 * searches tileScoreOverrides for a record of the matching class and kind, and falls back to
 * defaultTileScore.
 */
#include "puzzle/GameConfig.h"

#include "puzzle/Block.h"
#include "puzzle/Booster.h"

namespace Quillon::Game::Common {

const engine::FieldSet<TileScoreOverride>& TileScoreOverride::Fields() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for the derived tables and for other callers.
    static const auto fields = engine::FieldSet<TileScoreOverride>().Add("score", &TileScoreOverride::score);
    return fields;
}

// TileScoreOverride is abstract: every override names its record.
const engine::SubtypeSet<TileScoreOverride>& TileScoreOverride::Subtypes() {
    // These strings identify the struct in the data, so they must stay the same even if a struct
    // is renamed in C++. A new kind of override needs an entry here as well as its own Fields.
    static const auto subtypes = engine::SubtypeSet<TileScoreOverride>()
                                     .Add<BlockScore>("Quillon.Game.Common.BlockScore")
                                     .Add<BlockerScore>("Quillon.Game.Common.BlockerScore")
                                     .Add<BoosterScore>("Quillon.Game.Common.BoosterScore");
    return subtypes;
}

const engine::FieldSet<BlockScore>& BlockScore::Fields() {
    static const auto fields =
        engine::FieldSet<BlockScore>().Inherit(TileScoreOverride::Fields()).Add("type", &BlockScore::type);
    return fields;
}

const engine::FieldSet<BlockerScore>& BlockerScore::Fields() {
    static const auto fields = engine::FieldSet<BlockerScore>()
                                   .Inherit(TileScoreOverride::Fields())
                                   .Add("type", &BlockerScore::type);
    return fields;
}

const engine::FieldSet<BoosterScore>& BoosterScore::Fields() {
    static const auto fields = engine::FieldSet<BoosterScore>()
                                   .Inherit(TileScoreOverride::Fields())
                                   .Add("type", &BoosterScore::type);
    return fields;
}

const engine::FieldSet<GameConfig>& GameConfig::Fields() {
    // The strings are the names used in the settings data. A member can be renamed freely, but a
    // changed string no longer matches existing files.
    static const auto fields = engine::FieldSet<GameConfig>()
                                   .Add("defaultTileScore", &GameConfig::defaultTileScore)
                                   .Add("tileScoreOverrides", &GameConfig::tileScoreOverrides)
                                   .Add("maxLives", &GameConfig::maxLives)
                                   .Add("timeToNextLife", &GameConfig::timeToNextLife)
                                   .Add("livesRefillCost", &GameConfig::livesRefillCost)
                                   .Add("initialCoins", &GameConfig::initialCoins)
                                   .Add("numExtraMoves", &GameConfig::numExtraMoves)
                                   .Add("extraMovesCost", &GameConfig::extraMovesCost)
                                   .Add("numExtraTime", &GameConfig::numExtraTime)
                                   .Add("extraTimeCost", &GameConfig::extraTimeCost)
                                   .Add("boosterNeededMatches", &GameConfig::boosterNeededMatches)
                                   .Add("ingameBoosterAmount", &GameConfig::ingameBoosterAmount)
                                   .Add("ingameBoosterCost", &GameConfig::ingameBoosterCost)
                                   .Add("defaultZoomLevel", &GameConfig::defaultZoomLevel)
                                   .Add("defaultCanvasScalingMatch", &GameConfig::defaultCanvasScalingMatch)
                                   .Add("adsGameIdIos", &GameConfig::adsGameIdIos)
                                   .Add("adsGameIdAndroid", &GameConfig::adsGameIdAndroid)
                                   .Add("adsTestMode", &GameConfig::adsTestMode)
                                   .Add("rewardedAdCoins", &GameConfig::rewardedAdCoins)
                                   .Add("onlineRewardTime", &GameConfig::onlineRewardTime)
                                   .Add("onlineReward", &GameConfig::onlineReward)
                                   .Add("bubbleShowTime", &GameConfig::bubbleShowTime)
                                   .Add("flyShowTime", &GameConfig::flyShowTime);
    return fields;
}

namespace {

// Override selects the record class and Kind is the enum of its type member. Given two Block1
// records scoring 20 and then 50, a lookup for Block1 returns 20, and a lookup for Block2 returns
// the fallback.
template <class Override, class Kind>
int FirstOverride(const std::vector<std::shared_ptr<TileScoreOverride>>& overrides, Kind kind, int fallback) {
    for (const auto& entry : overrides)
        if (const auto* match = dynamic_cast<const Override*>(entry.get()); match && match->type == kind)
            return match->score;
    return fallback;
}

}  // namespace

int GameConfig::BlockScoreOf(BlockType type) const {
    return FirstOverride<BlockScore>(tileScoreOverrides, type, defaultTileScore);
}

int GameConfig::BoosterScoreOf(BoosterType type) const {
    return FirstOverride<BoosterScore>(tileScoreOverrides, type, defaultTileScore);
}

int GameConfig::GetScore(const TileElement* tile) const {
    // A null tile needs no check of its own: dynamic_cast of null gives null, both tests fail, and
    // the default is returned.
    if (const auto* block = dynamic_cast<const Block*>(tile)) return BlockScoreOf(block->type);
    if (const auto* booster = dynamic_cast<const Booster*>(tile)) return BoosterScoreOf(booster->type);
    return defaultTileScore;
}

Quillon::Core::JsonLoad<GameConfig> GameConfig::Load(std::string_view path) {
    // MapRecord is passed as a function for the loader to apply, not called here.
    return Quillon::Core::FileUtils::LoadJsonFile<GameConfig>(engine::MapRecord<GameConfig>, path);
}

}  // namespace Quillon::Game::Common
