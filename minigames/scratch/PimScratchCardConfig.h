#pragma once

#include "frame/util/Singleton.h"
#include "minigames/scratch/ScratchCardConfigStruct.h"

#include <string_view>

namespace Pim {

// The scratch-card table, read from the text resource "Config/ScratchCardConfig" by Initialize.
// A table that is missing, empty or does not parse is an error line and leaves every member
// empty (all limits 0), so no card can be played. A reward that is not a finite amount above 0
// (coins: at least one once rounded) is an error line and is left out of the table, so it is never
// drawn; a card whose CardValue promises more than it can draw in its currency is warned about.
class PimScratchCardConfig : public Singleton<PimScratchCardConfig> {
public:
    // Loads and parses the table, replacing the one loaded before.
    void Initialize();

    const engine::OrderedMap<ScratchCardItem>& config() const { return table.Config; }
    const engine::OrderedMap<RewardItem>& reward() const { return table.Reward; }
    const ScratchCardGeneralConfig& general() const { return table.General; }

    // The card whose entry is keyed by the id text; nothing, with the error line "错误ID: " and
    // the text, for an unknown one.
    const ScratchCardItem* GetScratchCardConfig(std::string_view key) const;
    // The reward keyed by the id in decimal; nothing, with the error line, for an unknown one.
    const RewardItem* GetRewardConfig(int id) const;

private:
    friend class SingletonCreator;
    PimScratchCardConfig() = default;

    ScratchCardConfigStruct table;
};

}  // namespace Pim
