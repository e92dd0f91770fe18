#include "minigames/scratch/ScratchPrizeDraw.h"

#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchCardData.h"

namespace Pim {

std::optional<PlayerRewardModel> DrawScratchPrize(ScratchCardData& record, const PimScratchCardConfig& table,
                                                  int gameDay) {
    (void)record;
    (void)table;
    (void)gameDay;
    return std::nullopt;
}

}  // namespace Pim
