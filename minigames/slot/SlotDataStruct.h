#pragma once

#include "engine/template/FieldSet.h"
#include "minigames/slot/SlotRewards.h"

#include <optional>
#include <vector>

namespace Pim {

// A spin drawn and not yet counted: the amounts it pays, the sevens' doubling included, and
// whether they have been credited. It is kept from the draw on, so that a spin the module is
// stopped in the middle of is still paid, and counted, at the next start.
struct SlotPendingSpin {
    std::vector<SlotRewardLine> lines;
    // The lines are in the wallet; only the count is left.
    bool credited = false;

    static const engine::FieldSet<SlotPendingSpin>& Fields();
};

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
    // The spin drawn and not yet counted; stored as an object, or null when there is none.
    std::optional<SlotPendingSpin> pendingSpin;

    static const engine::FieldSet<SlotDataStruct>& Fields();
};

}  // namespace Pim

namespace engine {

// A line of a pending spin is stored as {"type", "symbolId", "amount", "reel"}.
template <>
struct RecordFields<Pim::SlotRewardLine> {
    static const FieldSet<Pim::SlotRewardLine>& Get();
};

}  // namespace engine
