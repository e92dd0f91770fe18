#pragma once

#include "engine/template/FieldSet.h"

namespace Pim {

// The first-prize stock of one card: what is left for the whole install and for today.
struct DayScratchCardDataModel {
    int Id = 0;
    // First prizes left for the whole install (the stored name is spelled so).
    int TotoalMax = 0;
    int TodayCount = 0;

    static const engine::FieldSet<DayScratchCardDataModel>& Fields();
    bool operator==(const DayScratchCardDataModel&) const = default;
};

}  // namespace Pim
