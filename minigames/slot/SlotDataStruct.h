#pragma once

#include "engine/template/FieldSet.h"

namespace Pim {

// The slot record, stored under "pim_slot_data". Nothing in it depends on the day.
struct SlotDataStruct {
    // Spins completed since the install.
    int spinTimes = 0;
    // The next spin needs a rewarded video first.
    bool needWatchVideo = false;
    // Seconds of cooling left.
    int spinCd = 0;
    // Guarantee points collected since the last special result.
    int guarantee = 0;

    static const engine::FieldSet<SlotDataStruct>& Fields();
};

}  // namespace Pim
