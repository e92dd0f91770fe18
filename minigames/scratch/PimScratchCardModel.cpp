#include "minigames/scratch/PimScratchCardModel.h"

#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchPrizeDraw.h"
#include "state/Constant.h"
#include "state/RecordStorage.h"
#include "state/SDKSetting.h"

namespace Pim {

PimScratchCardModel::PimScratchCardModel() { MonitorModel::Register(this); }

PimScratchCardModel::~PimScratchCardModel() = default;

void PimScratchCardModel::Save() const { RecordStorage::Save(Constant::PIM_SCRATCHCARD_DATA, record); }

void PimScratchCardModel::Initialize() {}

void PimScratchCardModel::cardAmount(int value) {
    record.cardAmount = value;
    amountChange.Raise(value);
    Save();
}

bool PimScratchCardModel::CanPlay() const {
    return record.todayTimes < PimScratchCardConfig::Instance().general().MaxScratchTimes.Value;
}

bool PimScratchCardModel::IsNeedWatchVideo() const { return record.freeTimes <= 0; }

bool PimScratchCardModel::IsCooling() const { return record.coolingTime > 0; }

const PlayerRewardModel* PimScratchCardModel::GetReward() { return nullptr; }

void PimScratchCardModel::AddCount() {}

void PimScratchCardModel::Unlock() {}

void PimScratchCardModel::OnNewDayFromLogin() { DayReload(); }

void PimScratchCardModel::OnNewDayFromDynamic() { DayReload(); }

void PimScratchCardModel::DayReload() {}

void PimScratchCardModel::StartCooling() {}

}  // namespace Pim
