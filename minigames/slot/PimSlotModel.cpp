#include "minigames/slot/PimSlotModel.h"

namespace Pim {

PimSlotModel::PimSlotModel() { MonitorModel::Register(this); }

PimSlotModel::~PimSlotModel() = default;

void PimSlotModel::Save() const {}

void PimSlotModel::Initialize() {}

void PimSlotModel::spinTimes(int value) { record.spinTimes = value; }

void PimSlotModel::needWatchVideo(bool value) { record.needWatchVideo = value; }

std::vector<SlotEntry> PimSlotModel::GetRandomResult() { return {}; }

const SpecialRewardItem* PimSlotModel::GetResultConfig(std::span<const SlotEntry>) const { return nullptr; }

void PimSlotModel::AddGuarantee(std::span<const SlotEntry>) {}

SlotRewardMode PimSlotModel::GetRewardMode(std::span<const SlotEntry>) const { return SlotRewardMode::ORDINARY; }

void PimSlotModel::StartCooling() {}

}  // namespace Pim
