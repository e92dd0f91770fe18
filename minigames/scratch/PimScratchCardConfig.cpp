#include "minigames/scratch/PimScratchCardConfig.h"

#include "engine/core/Log.h"
#include "minigames/scratch/ScratchPrizeDraw.h"
#include "state/ConfigTable.h"

#include <charconv>
#include <cmath>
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

// An amount as the table would write it; "inf" or "nan" for what no table should hold.
std::string Amount(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// Why a reward cannot be a prize, or nothing when it can: a reward is never a debit, and one that
// pays nothing would be shown as a win.
std::optional<std::string> Undrawable(const RewardItem& reward) {
    if (!std::isfinite(reward.Reward)) return "is not a finite number";
    if (reward.Reward < 0) return "is negative";
    const auto currency = static_cast<ScratchCardRewardType>(reward.RewardType);
    if (PrizeAmount(currency, reward.Reward) <= 0)
        return currency == ScratchCardRewardType::Gold ? "pays no whole coin" : "pays nothing";
    return std::nullopt;
}

// Leaves out the rewards that cannot be prizes, so that no pool or lookup finds them.
engine::OrderedMap<RewardItem> DrawableRewards(const engine::OrderedMap<RewardItem>& rewards) {
    engine::OrderedMap<RewardItem> drawable;
    for (const auto& [key, reward] : rewards) {
        if (const std::optional<std::string> why = Undrawable(reward)) {
            engine::Log::Error("PimScratchCardConfig: the reward " + key + " of " + TABLE_PATH +
                               " has the Reward " + Amount(reward.Reward) + ", which " + *why +
                               "; it is refused and never drawn");
            continue;
        }
        drawable.Append(key, reward);
    }
    return drawable;
}

}  // namespace

void PimScratchCardConfig::Initialize() {
    static const GameTableLines LINES{"<color=#FF0000>加载刮刮卡配置错误,跳过加载</color>",
                                      "<color=#FF0000>解析刮刮卡配置错误: {0}</color>",
                                      "PimScratchCardConfig"};
    table = ReadGameTable<ScratchCardConfigStruct>(TABLE_PATH, LINES).value_or(ScratchCardConfigStruct{});
    WarnMisKeyed(table.Config, &ScratchCardItem::ScratchCardId, "card");
    WarnMisKeyed(table.Reward, &RewardItem::RewardId, "reward");
    table.Reward = DrawableRewards(table.Reward);
    for (const auto& [key, card] : table.Config) {
        const auto currency = static_cast<ScratchCardRewardType>(card.ScratchCardType);
        const float largest = LargestScratchPrize(card, currency, *this);
        if (card.CardValue <= largest) continue;
        engine::Log::Warning("PimScratchCardConfig: card " + key + " has the CardValue " +
                             Amount(card.CardValue) + ", more than the largest " +
                             (currency == ScratchCardRewardType::Gold ? "coin" : "cash") + " prize " +
                             Amount(largest) + " it can draw");
    }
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
