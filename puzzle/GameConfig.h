#pragma once

#include "engine/template/Record.h"
#include "frame/util/FileUtils.h"
#include "puzzle/LevelTypes.h"
#include "state/BoosterType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Game::Common {

class TileElement;

// The score of one kind of cleared element, overriding the default.
struct TileScoreOverride {
    virtual ~TileScoreOverride() = default;
    int score = 0;

    static const engine::FieldSet<TileScoreOverride>& Fields();
    static const engine::SubtypeSet<TileScoreOverride>& Subtypes();
};

struct BlockScore : TileScoreOverride {
    BlockType type = BlockType::Block1;

    static const engine::FieldSet<BlockScore>& Fields();
};

struct BlockerScore : TileScoreOverride {
    BlockerType type = BlockerType::None;

    static const engine::FieldSet<BlockerScore>& Fields();
};

struct BoosterScore : TileScoreOverride {
    BoosterType type = BoosterType::HorizontalBomb;

    static const engine::FieldSet<BoosterScore>& Fields();
};

// The settings file "game_configuration". Play reads the element scores; the other fields are
// read with the record and keep these defaults when absent.
struct GameConfig {
    int defaultTileScore = 0;
    std::vector<std::shared_ptr<TileScoreOverride>> tileScoreOverrides;
    int maxLives = 0;
    int timeToNextLife = 0;
    int livesRefillCost = 0;
    int initialCoins = 0;
    int numExtraMoves = 0;
    int extraMovesCost = 0;
    int numExtraTime = 0;
    int extraTimeCost = 0;
    std::map<BoosterType, int> boosterNeededMatches{{BoosterType::HorizontalBomb, 5},
                                                    {BoosterType::VerticalBomb, 5},
                                                    {BoosterType::Dynamite, 6},
                                                    {BoosterType::ColorBomb, 7}};
    std::map<BoosterType, int> ingameBoosterAmount{{BoosterType::HorizontalBomb, 1},
                                                   {BoosterType::VerticalBomb, 1},
                                                   {BoosterType::Dynamite, 1},
                                                   {BoosterType::ColorBomb, 1}};
    std::map<BoosterType, int> ingameBoosterCost{{BoosterType::HorizontalBomb, 100},
                                                 {BoosterType::VerticalBomb, 100},
                                                 {BoosterType::Dynamite, 100},
                                                 {BoosterType::ColorBomb, 100}};
    float defaultZoomLevel = 0;
    float defaultCanvasScalingMatch = 0;
    std::string adsGameIdIos;
    std::string adsGameIdAndroid;
    bool adsTestMode = false;
    int rewardedAdCoins = 0;
    int onlineRewardTime = 60;
    int onlineReward = 10;
    int bubbleShowTime = 60;
    int flyShowTime = 120;

    // The score of clearing an element: for a block or a booster the first override of its kind
    // in list order, else (no element, no override, any other element) defaultTileScore.
    int GetScore(const TileElement* tile) const;
    // The same for a block of a kind, without an element.
    int BlockScoreOf(BlockType type) const;
    int BoosterScoreOf(BoosterType type) const;

    static const engine::FieldSet<GameConfig>& Fields();
    // Reads the settings file as strictly as LevelConfig::Load reads a level.
    static Quillon::Core::JsonLoad<GameConfig> Load(std::string_view path);
};

}  // namespace Quillon::Game::Common
