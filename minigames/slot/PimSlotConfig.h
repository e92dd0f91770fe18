#pragma once

#include "frame/util/Singleton.h"
#include "minigames/slot/SlotConfigStruct.h"

#include <array>
#include <string>
#include <vector>

namespace Pim {

// The slot table, read from the text resource "Config/SlotConfig" by Initialize, and the three
// reel lists derived from it. A table that is missing, empty or does not parse is an error line
// and leaves the table empty; a table the machine cannot spin on is an error line too, and
// IsUsable says why, so the view can keep the spin button disabled. A reward is never a debit: a
// symbol's RewardRange or a combination's Reward that is negative, not finite or (a range) the
// wrong way round is an error line, and that symbol or combination pays nothing. Special
// combinations none of which has a Weight above 0 are an error line, and the guarantee forces none
// of them (they still pay when the reels land on them); a PrizeProgress of 0 or less, which forces
// one on every spin, is warned about.
class PimSlotConfig : public Singleton<PimSlotConfig> {
public:
    using Reel = std::vector<SlotEntry>;

    // Loads and parses the table, replacing the one loaded before, then builds the reel lists.
    void Initialize();

    const SlotConfigStruct& config() const { return table; }
    // Reel 1 to reel 3: the Rell1, Rell2 and Rell3 entries of every row, in row order.
    const std::array<Reel, SLOT_REEL_COUNT>& reels() const { return reelLists; }

    // The symbol with this id, or nothing when the table has none (no log line).
    const RellItem* GetItem(int id) const;

    // Whether the guarantee may force a special combination: some combination has a Weight above 0.
    bool ForcesCombinations() const { return forcesCombinations; }

    // False, with the reason in why, when the machine cannot spin on the table: it is empty, a
    // reel is empty or has no row with a weight above 0, a reel shows a symbol Items lacks, a stop index lies
    // outside its reel, or a combination names a symbol its reel does not have.
    bool IsUsable(std::string& why) const;
    bool IsUsable() const { return problem.empty(); }

private:
    friend class SingletonCreator;
    PimSlotConfig() = default;

    // Sets each amount that could be a debit to 0, with its error line.
    void RefuseDebits();
    // Why the table cannot be spun on; empty when it can.
    std::string Check() const;
    // Warnings about a table that spins but shows or pays other than its authors meant.
    void WarnInconsistencies() const;

    SlotConfigStruct table;
    std::array<Reel, SLOT_REEL_COUNT> reelLists;
    std::string problem = "the slot table is not loaded";
    bool forcesCombinations = false;
};

}  // namespace Pim
