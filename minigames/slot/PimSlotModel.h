#pragma once

#include "engine/core/Signal.h"
#include "frame/timers/StoredCountdown.h"
#include "frame/util/Singleton.h"
#include "minigames/slot/SlotConfigStruct.h"
#include "minigames/slot/SlotDataStruct.h"
#include "minigames/slot/SlotDraw.h"
#include "minigames/slot/SlotRewards.h"
#include "minigames/slot/SlotTypes.h"
#include "state/MonitorModel.h"

#include <optional>
#include <span>
#include <vector>

namespace Pim {

// A spin as drawn: the result, one entry per reel, and its lines before any seven doubles them
// (what the reels show first). No result when the table cannot be spun on.
struct SlotSpin {
    std::vector<SlotEntry> result;
    std::vector<SlotRewardLine> lines;
};

// The slot state over its record "pim_slot_data": spins made, the video due, the cooling
// countdown, the guarantee counter and the spin drawn and not yet counted. A spin is drawn by the
// rules of SlotDraw from the engine's generator; the model applies what they decide. Every change
// is written to the preference store at once. Registers with the
// day monitor when created and keeps its state over new days.
//
// A drawn spin is paid exactly once and counted exactly once, whenever the module stops: it is
// kept, with what it pays, in the same save as the guarantee it changed; it is credited from
// what was kept and marked credited in the same save; counting it clears it. A spin a previous
// run left is settled at the next start (SettleLeftoverSpin), and one this run left (its view
// went before its pop-up) before the next draw.
class PimSlotModel : public MonitorModel, public Singleton<PimSlotModel> {
public:
    // Raised with each currency a spin's credit paid.
    engine::Signal<PimRewardType> rewardCallback;
    // Raised whenever spinTimes is set.
    engine::Signal<> spinComplete;

    ~PimSlotModel() override;

    // Reads the record (or creates a new install's and stores it), and resumes a cooling
    // countdown left over from the last run.
    void Initialize();

    int spinTimes() const { return record.spinTimes; }
    // Counts a spin: stores the value, then starts a cooling and makes a video due when the
    // settings' intervals say so.
    void spinTimes(int value);
    int spinCd() const { return record.spinCd; }
    bool needWatchVideo() const { return record.needWatchVideo; }
    void needWatchVideo(bool value);
    int guarantee() const { return record.guarantee; }
    const SlotDataStruct& data() const { return record; }

    // The result of the next spin, one entry per reel, with the guarantee counter updated and
    // saved. Empty, with an error line, when the table cannot be spun on.
    std::vector<SlotEntry> GetRandomResult();
    // Draws the next spin (DrawSlotSpin) and keeps it as the pending spin, the guarantee updated in
    // the same save. A spin still pending is settled first.
    SlotSpin DrawSpin();
    // Keeps a result drawn elsewhere as the pending spin, the guarantee as it is, and saves. A
    // spin still pending is settled first.
    SlotSpin KeepSpin(std::vector<SlotEntry> result);
    const std::optional<SlotPendingSpin>& PendingSpin() const { return record.pendingSpin; }
    // Credits the pending spin's lines, each currency once, unless they are credited, and saves
    // it as credited.
    void CreditPendingSpin();
    // Counts the pending spin (spinTimes + 1) and clears it in one save; nothing without one.
    void CompletePendingSpin();
    // Run once the wallet is up: the spin a previous run left is credited, unless it was, and
    // counted. A spin drawn in this run is left to its view.
    void SettleLeftoverSpin();
    // The first special combination the result matches, or nothing. It lives in the table and
    // stays valid until the table is loaded again.
    const SpecialRewardItem* GetResultConfig(std::span<const SlotEntry> result) const;
    static bool IsSeven(int id) { return id == SLOT_SEVEN_ID; }
    // Adds the Prize of each symbol of the result to the guarantee counter and saves.
    void AddGuarantee(std::span<const SlotEntry> result);

private:
    friend class SingletonCreator;
    PimSlotModel();

    void Save() const;
    // Stores the result's paid lines as the pending spin, unsaved.
    SlotSpin Keep(std::vector<SlotEntry> result, SlotOutcome outcome);
    // Credits and counts the pending spin, whichever run drew it.
    void SettlePendingSpin();
    // Starts the one-second countdown of spinCd, replacing one that runs.
    void StartCooling();

    SlotDataStruct record;
    // The pending spin was in the record when it was read: a previous run's.
    bool leftover = false;
    // Counts the stored cooling seconds down, saving each step.
    StoredCountdown cooling;
};

}  // namespace Pim
