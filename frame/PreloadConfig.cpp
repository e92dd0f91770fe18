#include "frame/PreloadConfig.h"

namespace Pim {

const std::vector<Preload> PreloadConfig::game = {
    {{"Atlas/Common", "Atlas/Turntable"}, ResourceKind::SpriteAtlas},
    {{"Prefabs/Views/ClickGamePlayView", "Prefabs/Views/LuckCardView", "Prefabs/Views/TurntableView"},
     ResourceKind::ViewTemplate},
};

const std::vector<Preload> PreloadConfig::card = {
    {{"Atlas/Common"}, ResourceKind::SpriteAtlas},
    {{"Prefabs/Views/PimSlotView"}, ResourceKind::ViewTemplate},
};

const std::vector<Preload> PreloadConfig::slot = {
    {{"Atlas/Common", "Atlas/Slot"}, ResourceKind::SpriteAtlas},
    {{"Prefabs/Views/PimSlotView", "Prefabs/Views/PimSlotRewardView"}, ResourceKind::ViewTemplate},
};

const std::vector<Preload>* PreloadConfig::ForEntrance(const std::string& entrance) {
    if (entrance == "Puzzle") return &game;
    if (entrance == "ScratchCard") return &card;
    if (entrance == "Slot") return &slot;
    return nullptr;
}

}  // namespace Pim
