#pragma once

#include "engine/template/TemplateFields.h"

namespace Pim {

// The mini-games' settings asset "SDKSetting": the scratch cards' stock, video interval and cooling,
// and the slot machine's video interval and cooling. Members the asset omits keep these defaults.
class SDKSetting {
public:
    int defaultCardAmount = 8;
    int scVideoInterval = 3;
    int scCoolingInterval = 2;
    int scCoolingTime = 60;
    int slotVideoInterval = 3;
    int slotCoolingInterval = 6;
    int slotCoolingTime = 60;

    static const engine::FieldSet<SDKSetting>& Fields();

    // Loaded on first use; without the asset the defaults above, with an error line.
    static const SDKSetting& Instance();

    int GetDefaultCardAmount() const { return defaultCardAmount; }
    int GetScratchCardVideoInterval() const { return scVideoInterval; }
    int GetScratchCardCoolingInterval() const { return scCoolingInterval; }
    int GetScratchCardCoolingTime() const { return scCoolingTime; }
    int GetSlotVideoInterval() const { return slotVideoInterval; }
    int GetSlotCoolingInterval() const { return slotCoolingInterval; }
    int GetSlotCoolingTime() const { return slotCoolingTime; }
};

}  // namespace Pim
