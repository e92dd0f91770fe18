#pragma once

#include "engine/template/Record.h"
#include "frame/util/FileUtils.h"
#include "puzzle/LevelTypes.h"
#include "state/BoosterType.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Quillon::Game::Common {

// The largest level file read. A shipped level is about 12 KB (95 bytes a tile); a board of the
// largest shape below written the same way is about 46 KB, and this leaves room for looser
// writing while a file of a million tiles is refused before it is read.
inline constexpr size_t MAX_LEVEL_FILE_BYTES = size_t{256} << 10;

// A cell of a level file. A plain LevelTile holds no element; its subtypes say what stands there.
struct LevelTile {
    virtual ~LevelTile() = default;
    BlockerType blockerType = BlockerType::None;

    static const engine::FieldSet<LevelTile>& Fields();
    static const engine::SubtypeSet<LevelTile>& Subtypes();
};

struct BlockTile : LevelTile {
    BlockType type = BlockType::Block1;

    static const engine::FieldSet<BlockTile>& Fields();
};

struct BoosterTile : LevelTile {
    BoosterType type = BoosterType::HorizontalBomb;

    static const engine::FieldSet<BoosterTile>& Fields();
};

// What a level asks of the player; play does not consult it.
struct Goal {
    virtual ~Goal() = default;

    static const engine::FieldSet<Goal>& Fields();
    static const engine::SubtypeSet<Goal>& Subtypes();
};

struct ReachScoreGoal : Goal {
    int score = 0;

    static const engine::FieldSet<ReachScoreGoal>& Fields();
};

struct CollectBlockGoal : Goal {
    BlockType blockType = BlockType::Block1;
    int amount = 0;

    static const engine::FieldSet<CollectBlockGoal>& Fields();
};

struct CollectBlockerGoal : Goal {
    BlockerType blockerType = BlockerType::None;
    int amount = 0;

    static const engine::FieldSet<CollectBlockerGoal>& Fields();
};

// A level file ("Levels/<n>"): the board's size and cells, row-major with row 0 on top, and the
// colours a RandomBlock tile draws from. The other fields are read with it; play leaves them alone.
struct LevelConfig {
    int id = 0;
    int width = 0;
    int height = 0;
    std::vector<std::shared_ptr<LevelTile>> tiles;
    LimitType limitType = LimitType::Moves;
    int limit = 0;
    int penalty = 0;
    std::vector<std::shared_ptr<Goal>> goals;
    std::vector<ColorBlockType> availableColors;
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    int score4 = 0;
    bool awardBoostersWithRemainingMoves = false;
    BoosterType awardedBoosterType = BoosterType::HorizontalBomb;
    int collectableChance = 0;
    std::map<BoosterType, bool> availableBoosters;
    float scoreReward1 = 0;
    float scoreReward2 = 0;
    float scoreReward3 = 0;
    float scoreReward4 = 0;

    // The tile of column x and row y; nullptr outside the board or past the end of the list.
    const LevelTile* TileAt(int x, int y) const;

    static const engine::FieldSet<LevelConfig>& Fields();
    // Reads a level file strictly: a file larger than MAX_LEVEL_FILE_BYTES (found without reading
    // past it) or any issue (a "$type" that names no record, a value that does not fit, a member
    // the record does not declare) fails the load with the first issue's text.
    static Quillon::Core::JsonLoad<LevelConfig> Load(std::string_view path);
};

}  // namespace Quillon::Game::Common
