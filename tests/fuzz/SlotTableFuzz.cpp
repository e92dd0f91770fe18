/*
 * Loads the input as the slot table and, if the table calls itself usable, holds it to that:
 * filled reels, known symbols and spins that succeed. An unusable table must give a reason and
 * have logged an error. The guarantee counter returned by one spin is the input of the next.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "engine/core/Random.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/SlotDraw.h"

#include <cmath>
#include <optional>
#include <string>

namespace fuzz {

namespace {

// The finite test is needed beside the lower bound, because positive infinity would pass amount >=
// 0.
void RequirePays(std::span<const Pim::SlotRewardLine> lines) {
    for (const Pim::SlotRewardLine& line : lines)
        Require(std::isfinite(line.amount) && line.amount >= 0,
                "a slot line pays a finite amount of at least 0");
}

}  // namespace

int SlotTableEntry(const uint8_t* data, size_t size) {
    ResetModule();
    PutAsset("Config/SlotConfig.json", Text(data, size));
    engine::LogCapture log;
    Pim::PimSlotConfig& table = Pim::PimSlotConfig::Instance();
    table.Initialize();
    std::string why;
    if (!table.IsUsable(why)) {
        Require(!why.empty(), "an unusable slot table says why");
        Require(Logged(log, engine::LogLevel::Error), "an unusable slot table is an error line");
        return 0;
    }
    for (const Pim::PimSlotConfig::Reel& reel : table.reels()) {
        Require(!reel.empty(), "a usable slot table has no empty reel");
        // The first element of an entry is the symbol's id, the key that GetItem looks up.
        for (const Pim::SlotEntry& entry : reel)
            Require(table.GetItem(entry[0]) != nullptr, "every symbol on a usable reel is in Items");
    }
    // Seeded from the input's length, so a saved input replays the same spins.
    engine::Rng random(size);
    int guarantee = 0;
    for (int spin = 0; spin < 8; ++spin) {
        const std::optional<Pim::SlotDraw> draw = Pim::DrawSlotSpin(table, guarantee, random);
        Require(draw.has_value(), "a usable slot table spins");
        Require(draw->result.size() == table.reels().size(), "a spin shows one symbol per reel");
        RequirePays(draw->outcome.lines);
        RequirePays(draw->outcome.paid);
        Require(draw->guarantee >= 0, "the guarantee counter stays at least 0");
        // Carried over so that the eight spins form one player's sequence instead of eight first
        // spins.
        guarantee = draw->guarantee;
    }
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::SlotTableEntry(data, size);
}
#endif
