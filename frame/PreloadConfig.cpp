#include "frame/PreloadConfig.h"

namespace Pim {

const std::vector<Preload> PreloadConfig::game = {
    {{"Atlas/Common", "Atlas/Turntable"}, ResourceKind::SpriteAtlas},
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

const std::vector<Preload>* PreloadConfig::ForEntrance(const std::string& entrance) {
    if (entrance == "Puzzle") return &game;
    if (entrance == "ScratchCard") return &card;
    if (entrance == "Slot") return &slot;
    return nullptr;
}

}  // namespace Pim
