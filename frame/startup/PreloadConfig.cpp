#include "frame/startup/PreloadConfig.h"

namespace Pim {

// The puzzle view's own atlases come with the set's, so that its first frame draws from textures
// decoded during the loading; the wheel's picture waits until the wheel is first shown.
const std::vector<Preload> PreloadConfig::game = {
    {{"Atlas/Common", "Atlas/Puzzle", "Atlas/Booster", "Atlas/Settle"}, ResourceKind::SpriteAtlas},
    {{"Atlas/Turntable"}, ResourceKind::SpriteAtlas, false},
    {{"Prefabs/Views/ClickGamePlayView", "Prefabs/Views/LuckCardView", "Prefabs/Views/TurntableView"},
     ResourceKind::ViewTemplate},
};

// The scratch cards' own atlases and view come after the set's first entries, so the first card
// opens without loading them.
const std::vector<Preload> PreloadConfig::card = {
    {{"Atlas/Common", "Atlas/ScratchCard", "Atlas/ScratchCardTickets", "Atlas/ScratchCardBg"},
     ResourceKind::SpriteAtlas},
    {{"Prefabs/Views/PimSlotView", "Prefabs/Views/PimScratchCardView"}, ResourceKind::ViewTemplate},
};

const std::vector<Preload> PreloadConfig::slot = {
    {{"Atlas/Common", "Atlas/Slot", "Atlas/SlotBg"}, ResourceKind::SpriteAtlas},
    {{"Prefabs/Views/PimSlotView", "Prefabs/Views/PimSlotRewardView"}, ResourceKind::ViewTemplate},
};

const std::vector<Preload> PreloadConfig::LOADING = {
    {{"Atlas/Load", "Atlas/Common"}, ResourceKind::SpriteAtlas},
};

const std::vector<Preload>* PreloadConfig::ForEntrance(const std::string& entrance) {
    if (entrance == "Puzzle") return &game;
    if (entrance == "ScratchCard") return &card;
    if (entrance == "Slot") return &slot;
    return nullptr;
}

}  // namespace Pim
