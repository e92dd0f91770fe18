#pragma once

#include "engine/template/FieldSet.h"
#include "state/ModelData.h"

#include <cstdint>

namespace Pim {

// The record of a day monitor: when the player first started the module and when the last day
// change (or that first start) happened, in milliseconds since 1970 UTC.
struct MonitorData : ModelData {
    int64_t bornTime = 0;
    int64_t lastLoginTime = 0;

    static const engine::FieldSet<MonitorData>& Fields();
};

}  // namespace Pim
