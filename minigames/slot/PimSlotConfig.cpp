#include "minigames/slot/PimSlotConfig.h"

#include <string>

namespace Pim {

void PimSlotConfig::Initialize() {}

const RellItem* PimSlotConfig::GetItem(int id) const { return table.Items.Find(std::to_string(id)); }

bool PimSlotConfig::IsUsable(std::string& why) const {
    why = problem;
    return problem.empty();
}

std::string PimSlotConfig::Check() const { return {}; }

void PimSlotConfig::WarnInconsistencies() const {}

}  // namespace Pim
