/*
 * Uses the first input byte to pick a reward table type and the remaining bytes as that table's
 * file. All types go through the same template, which checks either a clean refusal or a round
 * trip.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "state/CommonRewardConfig.h"
#include "state/ConfigTable.h"
#include "state/LevelRewardConfig.h"
#include "state/StarBoxConfig.h"
#include "state/TurnTabRewardConfig.h"

#include <string>

namespace fuzz {

namespace {

// A table either loads and reads back as it is, or is refused with its line and left empty.
template <class T>
void ReadTable(std::string_view name, std::string_view text) {
    PutAsset("Config/" + std::string(name) + ".json", text);
    engine::LogCapture log;
    T table;
    if (!Pim::LoadConfigTable(name, table)) {
        // The prefix contains the table's name, so an error logged for something else does not
        // satisfy the check.
        Require(Logged(log, engine::LogLevel::Error, "解析 " + std::string(name) + " 配置异常: "),
                "a refused reward table is its error line");
        // Compared as written documents against a fresh table, which shows up a half-filled table
        // after a failed load.
        Require(engine::WriteRecord(table) == engine::WriteRecord(T{}),
                "a refused reward table is left empty");
        return;
    }
    RequireRoundTrip(table, name);
}

}  // namespace

int RewardTablesEntry(const uint8_t* data, size_t size) {
    // Without a first byte there is no selector, and size - 1 below would wrap around.
    if (size == 0) return 0;
    ResetModule();
    const std::string_view text = Text(data + 1, size - 1);
    // The remainder maps any byte to a table: 5 % 4 is 1, the level rewards.
    switch (data[0] % 4) {
        case 0: ReadTable<Pim::CommonRewardConfig>("CommonRewardConfig", text); break;
        case 1: ReadTable<Pim::LevelRewardConfig>("LevelRewardConfig", text); break;
        case 2: ReadTable<Pim::StarBoxConfig>("StarBoxConfig", text); break;
        default: ReadTable<Pim::TurnTabRewardConfig>("TurnTabRewardConfig", text); break;
    }
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RewardTablesEntry(data, size);
}
#endif
