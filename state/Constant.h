#pragma once

namespace Pim {

// The preference keys of the module's stored records and values.
class Constant {
public:
    static constexpr const char* PIM_USER_DATA = "pim_user_data";
    static constexpr const char* PIM_MODEL_MONITOR = "pim_model_monitor";
    static constexpr const char* PIM_SCRATCHCARD_DATA = "pim_scratchcard_data";
    static constexpr const char* PIM_SLOT_DATA = "pim_slot_data";
    static constexpr const char* PIM_LANGUAGE_KEY = "pim_language_key";
};

}  // namespace Pim
