#include "minigames/scratch/PimScratchCardConfig.h"

#include "engine/core/Log.h"
#include "state/ConfigTable.h"

#include <optional>
#include <string>

namespace Pim {
namespace {

constexpr const char* TABLE_PATH = "Config/ScratchCardConfig";

// Entries keyed otherwise than by their own id cannot be found by it, so no rule ever reaches them.
template <class T>
void WarnMisKeyed(const engine::OrderedMap<T>& entries, int T::*id, const char* what) {
    for (const auto& [key, entry] : entries) {
        if (key == std::to_string(entry.*id)) continue;
        engine::Log::Warning("PimScratchCardConfig: the " + std::string(what) + " keyed \"" + key +
                             "\" has the id " + std::to_string(entry.*id) + " and can never be drawn");
    }
}

}  // namespace

void PimScratchCardConfig::Initialize() {
    static const GameTableLines LINES{"<color=#FF0000>加载刮刮卡配置错误,跳过加载</color>",
                                      "<color=#FF0000>解析刮刮卡配置错误: {0}</color>",
                                      "PimScratchCardConfig"};
    table = ReadGameTable<ScratchCardConfigStruct>(TABLE_PATH, LINES).value_or(ScratchCardConfigStruct{});
    WarnMisKeyed(table.Config, &ScratchCardItem::ScratchCardId, "card");
    WarnMisKeyed(table.Reward, &RewardItem::RewardId, "reward");
}

const ScratchCardItem* PimScratchCardConfig::GetScratchCardConfig(std::string_view key) const {
    if (const ScratchCardItem* card = table.Config.Find(key)) return card;
    engine::Log::Error("错误ID: " + std::string(key));
    return nullptr;
}

const RewardItem* PimScratchCardConfig::GetRewardConfig(int id) const {
    const std::string key = std::to_string(id);
    if (const RewardItem* reward = table.Reward.Find(key)) return reward;
    engine::Log::Error("错误ID: " + key);
    return nullptr;
}

}  // namespace Pim
