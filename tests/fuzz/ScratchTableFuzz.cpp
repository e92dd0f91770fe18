/*
 * Loads the input as the scratch table, checks the rewards the table kept, then draws prizes from
 * it on one player record. Whether the input was accepted is not asked: the checks apply to
 * whatever the table holds after Initialize. The record passes from draw to draw and is
 * round-tripped at the end.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchCardData.h"
#include "minigames/scratch/ScratchPrizeDraw.h"
#include "state/SDKSetting.h"

#include <cmath>
#include <optional>

namespace fuzz {

int ScratchTableEntry(const uint8_t* data, size_t size) {
    ResetModule();
    PutAsset("Config/ScratchCardConfig.json", Text(data, size));
    Pim::PimScratchCardConfig& table = Pim::PimScratchCardConfig::Instance();
    table.Initialize();
    for (const auto& [key, reward] : table.reward()) {
        Require(std::isfinite(reward.Reward) && reward.Reward > 0,
                "a kept scratch reward is finite and above 0");
        // Skipped for USD, which has no whole-unit rule here. A small coin reward such as 0.2 must
        // still come out of PrizeAmount as at least 1.
        if (reward.RewardType != static_cast<int>(Pim::ScratchCardRewardType::USD))
            Require(Pim::PrizeAmount(Pim::ScratchCardRewardType::Gold, reward.Reward) >= 1,
                    "a kept coin reward pays at least one coin");
    }
    // Prizes drawn over a few game days: each pays a finite amount above 0, coins whole, and the
    // record the draws leave behind reads back as it is.
    Pim::ScratchCardData record =
        Pim::ScratchCardData::NewInstall(Pim::SDKSetting::Instance(), table.config());
    // At most 3 * 4 = 12 draws, all on the same record, so later days start from the state earlier
    // days left.
    for (int day = 1; day <= 3; ++day) {
        for (int draw = 0; draw < 4; ++draw) {
            const std::optional<Pim::PlayerRewardModel> prize = Pim::DrawScratchPrize(record, table, day);
            // No prize ends this day's draws only; the next day tries again.
            if (!prize) break;
            Require(std::isfinite(prize->rewardValue) && prize->rewardValue > 0,
                    "a drawn scratch prize pays a finite amount above 0");
            if (prize->rewardType == Pim::ScratchCardRewardType::Gold)
                Require(prize->rewardValue == std::round(prize->rewardValue), "a drawn coin prize is whole");
        }
    }
    RequireRoundTrip(record, "the scratch record after the draws");
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::ScratchTableEntry(data, size);
}
#endif
