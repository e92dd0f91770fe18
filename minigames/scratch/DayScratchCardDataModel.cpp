#include "minigames/scratch/DayScratchCardDataModel.h"

namespace Pim {

const engine::FieldSet<DayScratchCardDataModel>& DayScratchCardDataModel::Fields() {
    static const auto fields = engine::FieldSet<DayScratchCardDataModel>()
                                   .Add("Id", &DayScratchCardDataModel::Id)
                                   .Add("TotoalMax", &DayScratchCardDataModel::TotoalMax)
                                   .Add("TodayCount", &DayScratchCardDataModel::TodayCount);
    return fields;
}

}  // namespace Pim
