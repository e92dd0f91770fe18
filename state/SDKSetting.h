#pragma once

#include "engine/template/TemplateFields.h"

namespace Pim {

// The mini-games' settings asset "SDKSetting": the scratch cards' stock, video interval and cooling,
// and the slot machine's video interval and cooling. Members the asset omits keep these defaults.
// A negative value is an error line and keeps its default; a cooling longer than
// MAX_COOLING_SECONDS is an error line and is cut to it; an interval of 0 is kept, with a warning.
class SDKSetting {
public:
    // The longest cooling, in seconds, that the settings or a stored record may ask for.
    static constexpr int MAX_COOLING_SECONDS = 86'400;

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
