#pragma once

#include "engine/anim/ListenerList.h"
#include "frame/Singleton.h"
#include "minigames/slot/SlotConfigStruct.h"
#include "minigames/slot/SlotDataStruct.h"
#include "minigames/slot/SlotTypes.h"
#include "state/MonitorModel.h"

#include <memory>
#include <span>
#include <vector>

namespace Pim {

struct SlotRewardCallbackTag;
struct SlotSpinCompleteTag;

// The slot state over its record "pim_slot_data": spins made, the video due, the cooling
// countdown and the guarantee counter, and the draw of a spin's result. Every change is written
// to the preference store at once. Registers with the day monitor when created and keeps its
// state over new days.
class PimSlotModel : public MonitorModel, public Singleton<PimSlotModel> {
public:
    // Raised by the reward pop-up with the currency it credited.
    engine::ListenerList<SlotRewardCallbackTag, PimRewardType> rewardCallback;
    // Raised whenever spinTimes is set.
    engine::ListenerList<SlotSpinCompleteTag> spinComplete;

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
    SlotRewardMode GetRewardMode(std::span<const SlotEntry> result) const;
    // Starts the one-second countdown of spinCd, replacing one that runs.
    void StartCooling();

    SlotDataStruct record;
    int coolingTimer = 0;
    // Tells the countdown's callbacks whether this model still exists.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace Pim
