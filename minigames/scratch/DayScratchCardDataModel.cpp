/*
 * Lists the stored names of one card's first-prize stock, in a set built on first use. Each
 * count's Clamp follows the Add it bounds, so the order of the chain matters; Id has none.
 */
#include "minigames/scratch/DayScratchCardDataModel.h"

#include "state/ModelData.h"

namespace Pim {

const engine::FieldSet<DayScratchCardDataModel>& DayScratchCardDataModel::Fields() {
    static const auto fields = engine::FieldSet<DayScratchCardDataModel>()
                                   .Add("Id", &DayScratchCardDataModel::Id)
                                   .Add("TotoalMax", &DayScratchCardDataModel::TotoalMax)
                                   .Clamp(0, MAX_STORED_COUNT)
                                   .Add("TodayCount", &DayScratchCardDataModel::TodayCount)
                                   .Clamp(0, MAX_STORED_COUNT);
    return fields;
}

}  // namespace Pim
