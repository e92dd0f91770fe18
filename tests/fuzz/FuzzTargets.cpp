/*
 * Pairs each target's name with its entry function in one fixed table.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <array>

namespace fuzz {

std::span<const Target> Targets() {
    // Static storage keeps the returned span valid after the call. With fewer rows than the stated
    // size, the rest would hold null entries.
    static constexpr std::array<Target, 10> TARGETS{{
        {"level", LevelEntry},
        {"game_settings", GameSettingsEntry},
        {"slot_table", SlotTableEntry},
        {"scratch_table", ScratchTableEntry},
        {"reward_tables", RewardTablesEntry},
        {"sdk_setting", SdkSettingEntry},
        {"language_table", LanguageTableEntry},
        {"records", RecordsEntry},
        {"templates", TemplatesEntry},
        {"script", ScriptEntry},
    }};
    return TARGETS;
}

}  // namespace fuzz
